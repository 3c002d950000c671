#pragma once

#include <map>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <vector>

namespace korvi {

/// The options one subcommand accepts besides -h/--help: -o/--output FILE, long options that
/// take a value ("--tolerance" T, repeatable), and long flags ("--quiet").
struct OptionSpec {
    bool TakesOutput = false;
    std::vector<std::string> ValueOptions;
    std::vector<std::string> Flags;
};

/// The arguments of one subcommand: its files, an optional output file, the values given to
/// value options in order, the flags given, and whether help was asked.
struct CommandArgs {
    std::vector<std::string> Files;
    std::optional<std::string> Output;
    std::map<std::string, std::vector<std::string>> Values;
    std::set<std::string> Flags;
    bool Help = false;

    bool Has(const std::string& flag) const { return Flags.count(flag) != 0; }
    /// The last value given to an option, if any.
    std::optional<std::string> Last(const std::string& option) const;
    /// For a command whose output is of another kind than its input: the usage problem when
    /// -o names the input file itself (also through links), which the output would replace;
    /// else an empty string.
    std::string OutputReplacingInput(const char* command) const;
};

/// Splits a subcommand's arguments: "-h"/"--help", "-o FILE"/"--output FILE"/"--output=FILE"
/// (only when the options take output), "--NAME VALUE"/"--NAME=VALUE" for its value options,
/// "--NAME" for its flags, "--" to end the options, everything else a file. Returns the usage
/// problem ("unknown option '-x'", "option '-o' needs a file name"), or an empty string.
std::string ParseCommandArgs(std::span<const std::string> args, const OptionSpec& spec, CommandArgs& parsed);

}  // namespace korvi
