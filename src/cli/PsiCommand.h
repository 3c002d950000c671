#pragma once

#include <ostream>

#include "cli/CommandArgs.h"

namespace korvi {

OptionSpec PsiOptions();

/// korvi-cli psi FILE.kvd [--rsi R] [--mesh-check] [--json]: the values of the desktop
/// program's ψ message, the marked sides and the main section it came from, the
/// two-dimensional coupling coefficient L2D and the lowest inner surface temperature with its
/// temperature factor fRsi; --rsi solves a copy with the warm sides' surface resistance R,
/// --mesh-check a copy with every mesh doubled. Returns the exit status.
int RunPsi(const CommandArgs& args, std::ostream& out, std::ostream& err);

}  // namespace korvi
