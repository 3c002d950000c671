#pragma once

#include <ostream>

#include "cli/CommandArgs.h"

namespace korvi {

OptionSpec SummaryOptions();

/// korvi-cli summary FILE.kvd [--json]: the heat-flow summary of the third-kind sides, as the
/// desktop program shows it. Returns the exit status.
int RunSummary(const CommandArgs& args, std::ostream& out, std::ostream& err);

}  // namespace korvi
