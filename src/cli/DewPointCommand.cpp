#include "cli/DewPointCommand.h"

#include <memory>

#include "cli/AnalysisJson.h"
#include "cli/AutoMeshReport.h"
#include "cli/CliApp.h"
#include "cli/OptionNumber.h"
#include "cli/SolvedSection.h"
#include "results/AnalysisText.h"
#include "results/DewPointCheck.h"

namespace korvi {
namespace {

/// Reads a finite number option into member; false when it is given but no number.
bool ReadOption(const CommandArgs& args, const char* name, float& member, std::ostream& err) {
    const auto text = args.Last(name);
    if (!text) return true;
    float value = 0;
    if (!ParseFiniteNumber(*text, value)) {
        err << "korvi-cli: dewpoint: " << name << ": not a number: '" << *text << "'\n";
        return false;
    }
    member = value;
    return true;
}

}  // namespace

OptionSpec DewPointOptions() { return {false, {"--indoor", "--humidity", "--target"}, {"--json", "--auto"}}; }

int RunDewPoint(const CommandArgs& args, std::ostream& out, std::ostream& err) {
    IndoorConditions conditions;
    float indoor = 0;
    if (!ReadOption(args, "--indoor", indoor, err) || !ReadOption(args, "--humidity", conditions.Humidity, err))
        return kCliBadUsage;
    if (args.Last("--indoor")) conditions.Indoor = indoor;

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
        err << "korvi-cli: " << file << ": the section has no third-kind side, so it has no indoor air\n";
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
    return kCliSuccess;
}

}  // namespace korvi
