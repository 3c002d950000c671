/*
 * Prints the heat-flow summary of a stored result, as text or JSON, and on request adds a fresh
 * solve on an automatic mesh. Options are checked before the file is read, so bad usage is
 * reported even for a missing file.
 */
#include "cli/SummaryCommand.h"

#include <memory>

#include "cli/AnalysisJson.h"
#include "cli/AutoMeshReport.h"
#include "cli/CliApp.h"
#include "cli/SolvedSection.h"
#include "results/HeatFlowSummary.h"

namespace korvi {

OptionSpec SummaryOptions() { return {false, {"--target"}, {"--json", "--auto"}}; }

int RunSummary(const CommandArgs& args, std::ostream& out, std::ostream& err) {
    std::optional<AutoMeshTarget> target;
    if (const std::string problem = ReadAutoMeshOptions(args, target); !problem.empty()) {
        err << "korvi-cli: summary: " << problem << "\n";
        return kCliBadUsage;
    }
    std::unique_ptr<TempField> ws = LoadSolvedSection(args.Files[0], err);
    if (!ws) return kCliBadInput;
    const HeatFlowSummary s = ComputeHeatFlowSummary(*ws);
    std::optional<AutoMeshResult> automatic;
    // Starts from the rectangles alone; the summary s still describes the stored field.
    if (target) automatic = SolveOnAutomaticMesh(ws->Rects, *target, nullptr);
    if (args.Has("--json")) {
        Json j = SummaryJson(s);
        j["mesh"] = UserMeshJson(*ws);
        if (automatic) j["calculationMesh"] = AutoMeshJson(*automatic);
        out << j.dump(2) << "\n";
    } else {
        out << HeatFlowSummaryText(s) << "\n" << UserMeshLine(*ws);
        if (automatic) out << AutoMeshSummary(*automatic);
    }
    // A field that stopped at the cap is printed in full, yet gives its own exit status.
    return SolvedStatus(*ws);
}

}  // namespace korvi
