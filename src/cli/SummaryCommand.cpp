#include "cli/SummaryCommand.h"

#include <memory>

#include "cli/CliApp.h"
#include "cli/JsonFloat.h"
#include "cli/SolvedSection.h"
#include "results/HeatFlowSummary.h"

namespace korvi {
namespace {

Json Optional(const std::optional<double>& v) { return v ? Json(*v) : Json(nullptr); }

}  // namespace

OptionSpec SummaryOptions() { return {false, {}, {"--json"}}; }

int RunSummary(const CommandArgs& args, std::ostream& out, std::ostream& err) {
    std::unique_ptr<TempField> ws = LoadSolvedSection(args.Files[0], err);
    if (!ws) return kCliBadInput;
    const HeatFlowSummary s = ComputeHeatFlowSummary(*ws);
    if (!args.Has("--json")) {
        out << HeatFlowSummaryText(s) << "\n";
        return SolvedStatus(*ws);
    }
    Json airs = Json::array();
    for (float a : s.Airs) airs.push_back(FloatToJson(a));
    const Json json{{"In", s.In},
                    {"InLength", s.InLen},
                    {"Out", s.Out},
                    {"OutLength", s.OutLen},
                    {"ErrorPercent", Optional(s.Error())},
                    {"InCoefficient", Optional(s.InCoefficient())},
                    {"OutCoefficient", Optional(s.OutCoefficient())},
                    {"AirTemperatures", airs}};
    out << json.dump(2) << "\n";
    return SolvedStatus(*ws);
}

}  // namespace korvi
