/*
 * Gathers a calculation's outcome into one JSON object: the report's own figures, one entry for
 * each third-kind side, and the totals the workspace holds. The enum values go out as fixed words,
 * so renaming one changes the output format. The solve command adds its mesh members to the
 * returned object before printing it.
 */
#include "cli/SolveJson.h"

#include "cli/SideFlowTable.h"
#include "model/BoundaryKind.h"

namespace korvi {
namespace {

const char* EndName(CalculationEnd end) {
    switch (end) {
        case CalculationEnd::Converged: return "converged";
        case CalculationEnd::StoppedAtCap: return "stoppedAtCap";
        case CalculationEnd::Cancelled: return "cancelled";
        // Any other end, a value added later included, reads as "failed".
        default: return "failed";
    }
}

const char* MethodName(DirectMethod method) {
    switch (method) {
        case DirectMethod::Multigrid: return "multigrid";
        case DirectMethod::Factorisation: return "factorisation";
        default: return "none";
    }
}

}  // namespace

Json SolveJson(const CalculationReport& report, const TempField& ws) {
    Json sides = Json::array();
    for (const ThirdKindSide& side : ThirdKindSides(ws)) {
        const RectItem& r = ws.Rects.Item(side.Rect);
        // Starts as null and becomes an object with its first key.
        Json flow;
        flow["rect"] = side.Rect;
        flow["side"] = SideName(side.Side);
        flow["Tf"] = FloatToJson(r.Temp[side.Side]);
        flow["alpha"] = FloatToJson(r.Alpha[side.Side]);
        flow["surfaceTemp"] = FloatToJson(ws.SideMeanTemp[side.Entry]);
        // The keys "q" and "Q" differ only in case: flux density and heat flow.
        flow["q"] = FloatToJson(ws.SideFluxDensity[side.Entry]);
        flow["Q"] = FloatToJson(ws.SideHeatFlow[side.Entry]);
        flow["share"] = FloatToJson(ws.SidePercent[side.Entry]);
        sides.push_back(std::move(flow));
    }
    Json out;
    out["end"] = EndName(report.End);
    out["halfSteps"] = report.HalfSteps;
    out["path"] = report.Direct ? "direct" : "plain";
    out["directMethod"] = MethodName(report.Method);
    out["largestResidual"] = report.LargestResidual;
    out["largestResidualRect"] = report.LargestAt;
    // Narrowed to float so that it is written in the same form as the workspace's floats.
    out["tolerance"] = FloatToJson(static_cast<float>(report.Tolerance));
    out["maxRepeat"] = report.MaxRepeat;
    out["thirdKindInflow"] = report.ThirdKindInflow;
    out["thirdKindOutflow"] = report.ThirdKindOutflow;
    out["seconds"] = report.Seconds;
    out["sideFlows"] = std::move(sides);
    out["TotalInflow"] = FloatToJson(ws.TotalInflow);
    out["TotalOutflow"] = FloatToJson(ws.TotalOutflow);
    return out;
}

}  // namespace korvi
