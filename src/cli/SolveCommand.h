#pragma once

#include <ostream>

#include "cli/CommandArgs.h"

namespace korvi {

/// The options of `korvi-cli solve`.
OptionSpec SolveOptions();

/// korvi-cli solve FILE.kvd [-o OUT.kvd | --in-place] [--tolerance T] [--max-repeat N] [--iterate]
/// [--quiet] [--json]: calculates the section as the compute command does, printing its
/// progress, the iteration count and the heat flows of the third-kind sides (with --json the
/// report and the flows as one JSON object instead), and saves the solved project.
/// Returns the exit status: kCliStoppedAtCap when the iteration reached its cap above the
/// tolerance (the field reached is saved), kCliBadInput when a check stopped the calculation
/// (nothing is saved).
int RunSolve(const CommandArgs& args, std::ostream& out, std::ostream& err);

}  // namespace korvi
