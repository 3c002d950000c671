#include "cli/CommandArgs.h"

namespace korvi {

std::string ParseCommandArgs(std::span<const std::string> args, bool takesOutput, CommandArgs& parsed) {
    constexpr std::string_view kOutputEquals = "--output=";
    bool optionsEnded = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (optionsEnded || a.empty() || a[0] != '-' || a == "-") {
            parsed.Files.push_back(a);
        } else if (a == "--") {
            optionsEnded = true;
        } else if (a == "-h" || a == "--help") {
            parsed.Help = true;
        } else if (takesOutput && (a == "-o" || a == "--output")) {
            if (i + 1 == args.size()) return "option '" + a + "' needs a file name";
            parsed.Output = args[++i];
        } else if (takesOutput && a.starts_with(kOutputEquals)) {
            if (a.size() == kOutputEquals.size()) return "option '--output' needs a file name";
            parsed.Output = a.substr(kOutputEquals.size());
        } else {
            return "unknown option '" + a + "'";
        }
    }
    return {};
}

}  // namespace korvi
