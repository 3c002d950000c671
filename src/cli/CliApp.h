#pragma once

#include <ostream>
#include <span>
#include <string>

namespace korvi {

/// Exit status of korvi-cli.
enum CliStatus : int {
    kCliSuccess = 0,
    kCliBadInput = 1,  // a file that cannot be read or written, a refused project file, bad JSON
    kCliBadUsage = 2,  // unknown command or option, missing or extra argument
    kCliStoppedAtCap = 3,  // solve: the iteration reached its cap above the tolerance (field saved)
};

/// Runs korvi-cli on its arguments (without the program name): results and help go to out,
/// messages to err. Returns the exit status.
int RunCli(std::span<const std::string> args, std::ostream& out, std::ostream& err);

}  // namespace korvi
