#include "cli/DewPointCommand.h"

#include <memory>

#include "cli/AnalysisJson.h"
#include "cli/CliApp.h"
#include "cli/IndoorOptions.h"
#include "cli/PrintableText.h"
#include "cli/SolvedSection.h"
#include "results/AnalysisText.h"
#include "results/DewPointCheck.h"

namespace korvi {
OptionSpec DewPointOptions() { return {false, {"--indoor", "--humidity"}, {"--json"}}; }

int RunDewPoint(const CommandArgs& args, std::ostream& out, std::ostream& err) {
    IndoorConditions conditions;
    if (const std::string problem = ReadIndoorConditions(args, conditions); !problem.empty()) {
        err << "korvi-cli: dewpoint: " << problem << "\n";
        return kCliBadUsage;
    }

    const std::string& file = args.Files[0];
    std::unique_ptr<TempField> ws = LoadSolvedSection(file, err);
    if (!ws) return kCliBadInput;
    const DewPointCheck check = CheckDewPoint(*ws, conditions);
    if (!check.Refusal.empty()) {
        err << "korvi-cli: " << PrintableText(file) << ": "
            << (check.Refusal == kNoIndoorAirMessage ? "the section has no third-kind side, so it has no indoor air"
                                                     : check.Refusal)
            << "\n";
        return kCliBadInput;
    }
    if (args.Has("--json"))
        out << DewPointJson(check).dump(2) << "\n";
    else
        out << DewPointText(check);
    return SolvedStatus(*ws);
}

}  // namespace korvi
