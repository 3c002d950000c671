/*
 * Computes the dew-point check for one section file and prints it as text or JSON. The options are
 * read first, so a usage problem returns kCliBadUsage before the file is loaded. The solved
 * section then goes through CheckDewPoint, where a refusal or an --rsi problem ends the run with
 * kCliBadInput and nothing written to out. With a mesh target the section's rectangles are also
 * solved on an automatic mesh, and that result joins the same report.
 */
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
OptionSpec DewPointOptions() { return {false, {"--indoor", "--humidity", "--rsi", "--target"}, {"--json", "--auto"}}; }

int RunDewPoint(const CommandArgs& args, std::ostream& out, std::ostream& err) {
    IndoorConditions conditions;
    std::optional<double> rsi;
    // Both readers run while the list is built; if both fail, only the first problem is printed.
    for (const std::string& problem : {ReadIndoorConditions(args, conditions), ReadRsiOption(args, rsi)}) {
        if (problem.empty()) continue;
        err << "korvi-cli: dewpoint: " << problem << "\n";
        return kCliBadUsage;
    }

    std::optional<AutoMeshTarget> target;
    if (const std::string problem = ReadAutoMeshOptions(args, target); !problem.empty()) {
        err << "korvi-cli: dewpoint: " << problem << "\n";
        return kCliBadUsage;
    }
    // The caller must have made sure that at least one file was given.
    const std::string& file = args.Files[0];
    std::unique_ptr<TempField> ws = LoadSolvedSection(file, err);
    if (!ws) return kCliBadInput;
    const DewPointCheck check = CheckDewPoint(*ws, conditions, rsi);
    if (!check.Refusal.empty()) {
        err << "korvi-cli: " << PrintableText(file) << ": "
            << (check.Refusal == kNoIndoorAirMessage ? "the section has no third-kind side, so it has no indoor air"
                                                     : check.Refusal)
            << "\n";
        return kCliBadInput;
    }
    if (!check.RsiProblem.empty()) {
        err << "korvi-cli: " << file << ": --rsi: the copy cannot be calculated: " << check.RsiProblem << "\n";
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
        if (automatic) out << AutoMeshDewPointText(*automatic, check.DewPoint);
    }
    // The report is already written by now, yet the exit status still depends on the section.
    return SolvedStatus(*ws);
}

}  // namespace korvi
