#include "cli/SummaryCommand.h"

#include <memory>

#include "cli/AnalysisJson.h"
#include "cli/CliApp.h"
#include "cli/SolvedSection.h"
#include "results/HeatFlowSummary.h"

namespace korvi {

OptionSpec SummaryOptions() { return {false, {}, {"--json"}}; }

int RunSummary(const CommandArgs& args, std::ostream& out, std::ostream& err) {
    std::unique_ptr<TempField> ws = LoadSolvedSection(args.Files[0], err);
    if (!ws) return kCliBadInput;
    const HeatFlowSummary s = ComputeHeatFlowSummary(*ws);
    if (args.Has("--json"))
        out << SummaryJson(s).dump(2) << "\n";
    else
        out << HeatFlowSummaryText(s) << "\n";
    return SolvedStatus(*ws);
}

}  // namespace korvi
