/*
 * Sorts a subcommand's arguments into files, flags and option values as its OptionSpec allows.
 * ParseCommandArgs walks them once from left to right and stops at the first problem, so the
 * CommandArgs it was given may then be only partly filled. Last and OutputReplacingInput read the
 * filled struct afterwards.
 */
#include "cli/CommandArgs.h"

#include "platform/FileWriting.h"

#include <algorithm>

namespace korvi {
namespace {

bool Contains(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

}  // namespace

// When an option is repeated the later one wins: "--indoor 18 --indoor 21" gives "21".
std::optional<std::string> CommandArgs::Last(const std::string& option) const {
    const auto it = Values.find(option);
    if (it == Values.end() || it->second.empty()) return std::nullopt;
    return it->second.back();
}

std::string ParseCommandArgs(std::span<const std::string> args, const OptionSpec& spec, CommandArgs& parsed) {
    bool optionsEnded = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // A lone "-" counts as a file, and so does anything after "--", even with a leading dash.
        if (optionsEnded || a.empty() || a[0] != '-' || a == "-") {
            parsed.Files.push_back(a);
            continue;
        }
        if (a == "--") {
            optionsEnded = true;
            continue;
        }
        if (a == "-h" || a == "--help") {
            parsed.Help = true;
            continue;
        }
        // "--name=value" and "--name value" alike; -o is the one short option with a value.
        const std::size_t equals = a.find('=');
        std::string name = a.substr(0, equals);
        if (name == "-o") name = "--output";
        const bool isOutput = spec.TakesOutput && name == "--output";
        if (isOutput || Contains(spec.ValueOptions, name)) {
            std::string value;
            if (equals != std::string::npos) {
                value = a.substr(equals + 1);
            } else if (i + 1 < args.size()) {
                // The next argument is taken whatever it looks like, so "--indoor -5" yields "-5"
                // instead of an unknown option.
                value = args[++i];
            }
            if (value.empty()) {
                return "option '" + (equals == std::string::npos ? a : name) + "' needs " +
                       (isOutput ? "a file name" : "a value");
            }
            if (isOutput) {
                parsed.Output = value;
            } else {
                parsed.Values[name].push_back(value);
            }
        } else if (equals == std::string::npos && Contains(spec.Flags, a)) {
            parsed.Flags.insert(a);
        } else {
            // A flag written with a value, such as "--json=1", also ends here.
            return "unknown option '" + a + "'";
        }
    }
    return {};
}

// Compares the output with the first file only.
std::string CommandArgs::OutputReplacingInput(const char* command) const {
    if (!Output || Files.empty() || !SameExistingFile(Files.front(), *Output)) return {};
    return std::string(command) + ": the output '" + *Output + "' is the input file, which it would replace";
}

}  // namespace korvi
