#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace korvi {

/// The arguments of one subcommand: its files, an optional output file, and whether help was asked.
struct CommandArgs {
    std::vector<std::string> Files;
    std::optional<std::string> Output;
    bool Help = false;
};

/// Splits a subcommand's arguments: "-h"/"--help", "-o FILE"/"--output FILE"/"--output=FILE"
/// (only when takesOutput), "--" to end the options, everything else a file. Returns the usage
/// problem ("unknown option '-x'", "option '-o' needs a file name"), or an empty string.
std::string ParseCommandArgs(std::span<const std::string> args, bool takesOutput, CommandArgs& parsed);

}  // namespace korvi
