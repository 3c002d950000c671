#include "cli/DewPointCommand.h"

#include <memory>

#include "cli/AnalysisJson.h"
#include "cli/AutoMeshReport.h"
#include "cli/CliApp.h"
#include "cli/IndoorOptions.h"
#include "cli/PrintableText.h"
#include "cli/SolvedSection.h"
#include "results/AnalysisText.h"
#include "results/DewPointCheck.h"

namespace korvi {
OptionSpec DewPointOptions() { return {false, {"--indoor", "--humidity", "--target"}, {"--json", "--auto"}}; }

int RunDewPoint(const CommandArgs& args, std::ostream& out, std::ostream& err) {
    IndoorConditions conditions;
    if (const std::string problem = ReadIndoorConditions(args, conditions); !problem.empty()) {
        err << "korvi-cli: dewpoint: " << problem << "\n";
        return kCliBadUsage;
    }

    std::optional<AutoMeshTarget> target;
    if (const std::string problem = ReadAutoMeshOptions(args, target); !problem.empty()) {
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
    std::optional<AutoMeshResult> automatic;
    if (target) automatic = SolveOnAutomaticMesh(ws->Rects, *target, nullptr);
    if (args.Has("--json")) {
        Json j = DewPointJson(check);
        j["mesh"] = UserMeshJson(*ws);
        if (automatic) j["calculationMesh"] = AutoMeshDewPointJson(*automatic, check);
        out << j.dump(2) << "\n";
    } else {
        out << DewPointText(check) << UserMeshLine(*ws);
        if (automatic) out << AutoMeshDewPointText(*automatic, check);
    }
    return SolvedStatus(*ws);
}

}  // namespace korvi
