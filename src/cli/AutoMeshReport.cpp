/*
 * Turns the outcome of an automatic mesh run into JSON and reads the two options that ask for one.
 * AutoMeshJson builds the common object; the transmittance and dew-point variants start from it
 * and add their keys only for a solved run. ReadAutoMeshOptions decides whether a run is wanted
 * and leaves the percentage to ReadAutoMeshTarget, while AutoMeshProgress writes passes as text
 * during the run.
 */
#include "cli/AutoMeshReport.h"

#include <cmath>

#include "cli/OptionNumber.h"
#include "model/BoundaryKind.h"
#include "platform/Format.h"

namespace korvi {
namespace {


const char* EndName(AutoMeshEnd end) {
    switch (end) {
        case AutoMeshEnd::Reached: return "reached";
        case AutoMeshEnd::NodeCap: return "nodeCap";
        case AutoMeshEnd::Cancelled: return "cancelled";
        default: return "failed";
    }
}

/// The smallest and largest --target accepted, percent of the heat flow.
constexpr double kFinestTarget = 0.001;
constexpr double kCoarsestTarget = 10;

}  // namespace


Json UserMeshJson(const TempField& ws) {
    return Json{{"kind", "user"}, {"columns", ws.COLUMS}, {"rows", ws.ROWS},
                {"nodes", static_cast<long long>(ws.COLUMS) * ws.ROWS}};
}




Json AutoMeshJson(const AutoMeshResult& r) {
    Json out;
    out["kind"] = "calculation";
    out["end"] = EndName(r.End);
    if (!r.Problem.empty()) out["problem"] = r.Problem;
    // RelativeError is a fraction, so 0.001 is printed as 0.1; ReadAutoMeshTarget divides by 100
    // on the way in.
    out["targetPercent"] = r.Target.RelativeError * 100;
    out["thetaSettledK"] = r.Target.ThetaSettled;
    out["seconds"] = r.Seconds;
    Json passes = Json::array();
    for (const MeshPass& p : r.Passes) {
        Json j{{"level", p.Level},           {"columns", p.Columns},         {"rows", p.Rows},
               {"nodes", p.Unknowns},        {"finestCell", p.FinestCell},   {"coarsestCell", p.CoarsestCell},
               {"Q", p.TotalHeatFlow},       {"iterations", p.Iterations},   {"factorised", p.Factorised},
               {"seconds", p.Seconds}};
        if (p.ThetaSiMin) j["thetaSiMin"] = *p.ThetaSiMin;
        passes.push_back(std::move(j));
    }
    out["passes"] = std::move(passes);
    // An unsolved run still reports its end, problem and passes. The dereference of Last() below
    // relies on this return.
    if (!r.Solved()) return out;
    const MeshPass& last = *r.Last();
    out["nodes"] = last.Unknowns;
    out["columns"] = last.Columns;
    out["rows"] = last.Rows;
    out["finestCell"] = last.FinestCell;
    out["Q"] = r.Figures.TotalHeatFlow();
    out["inflow"] = r.Figures.Inflow;
    out["outflow"] = r.Figures.Outflow;
    if (r.RelativeErrorOfQ) out["estimatedRelativeErrorOfQ"] = *r.RelativeErrorOfQ;
    if (r.TemperatureJump) out["temperatureJump"] = Json{{"x", r.TemperatureJump->X}, {"y", r.TemperatureJump->Y}};
    if (const auto& m = r.Figures.ThetaSiMin) {
        out["thetaSiMin"] = Json{{"value", m->Temp}, {"rect", m->Record}, {"side", SideName(m->Side)},
                                 {"x", m->X},        {"y", m->Y}};
        if (r.ErrorOfTheta) out["estimatedErrorOfThetaSiMin"] = *r.ErrorOfTheta;
    }
    Json sides = Json::array();
    // Sides is flat, four entries to a rectangle: entry 9 is rect 9 / 4 = 2, side 9 % 4 = 1.
    // Absent sides are skipped, so the position in the output array does not identify a side.
    for (std::size_t e = 0; e < r.Figures.Sides.size(); ++e) {
        const MeshSideFigures& s = r.Figures.Sides[e];
        if (!s.Present) continue;
        sides.push_back(Json{{"rect", static_cast<int>(e / 4)}, {"side", SideName(static_cast<int>(e % 4))},
                             {"Q", s.HeatFlow}, {"meanTemp", s.MeanTemp}, {"minTemp", s.MinTemp},
                             {"maxTemp", s.MaxTemp}});
    }
    out["sideFlows"] = std::move(sides);
    return out;
}

void AutoMeshProgress::PassFinished(const AutoMeshResult& sofar) {
    if (!out_) return;
    // The heading goes out with the first pass only. The flush shows each line while later passes
    // are still running.
    if (sofar.Passes.size() == 1) *out_ << AutoMeshPassHead(sofar.Target);
    *out_ << AutoMeshPassLine(sofar) << std::flush;
}

std::string ReadAutoMeshTarget(const std::string& text, AutoMeshTarget& target) {
    double percent = 0;
    // Both bounds are accepted themselves. target is written only after this test, so a refused
    // text leaves it unchanged.
    if (!ParseFiniteNumber(text, percent) || !(percent >= kFinestTarget && percent <= kCoarsestTarget)) {
        return Format("--target: a percentage of the heat flow from %g to %g, not '%s'", kFinestTarget,
                      kCoarsestTarget, text.c_str());
    }
    target.RelativeError = percent / 100;
    return {};
}

}  // namespace korvi

namespace korvi {

std::string ReadAutoMeshOptions(const CommandArgs& args, std::optional<AutoMeshTarget>& target) {
    const std::optional<std::string> text = args.Last("--target");
    if (!args.Has("--auto")) return text ? "--target needs --auto" : "";
    // Without --target the default-constructed target stands. After a bad percentage the optional
    // is still set, so callers must test the returned problem before using it.
    target.emplace();
    return text ? ReadAutoMeshTarget(*text, *target) : "";
}

}  // namespace korvi

namespace korvi {

Json AutoMeshTransmittanceJson(const AutoMeshResult& result, const Rect& table, const TransmittanceAnalysis& user) {
    Json out = AutoMeshJson(result);
    if (!result.Solved()) return out;
    const AutoMeshTransmittance t = TransmittanceOnCalculationMesh(table, user, result);
    // A solved mesh can still yield no ψ; the mesh's own figures then stay and psiProblem takes
    // the place of the ψ keys.
    if (!t.Problem.empty()) {
        out["psiProblem"] = t.Problem;
        return out;
    }
    out["markedQ"] = t.Q;
    out["L2D"] = t.L2D;
    out["psi"] = t.Psi;
    if (t.ErrorOfPsi) out["estimatedErrorOfPsi"] = *t.ErrorOfPsi;
    if (t.FRsi) out["fRsi"] = *t.FRsi;
    if (t.ErrorOfFRsi) out["estimatedErrorOfFRsi"] = *t.ErrorOfFRsi;
    return out;
}

Json AutoMeshDewPointJson(const AutoMeshResult& result, const DewPointCheck& check) {
    Json out = AutoMeshJson(result);
    // Comparing with a NaN dew point would give false and read as a dry surface, so the key is
    // left out instead. A surface exactly at the dew point gives false.
    if (result.Solved() && result.Figures.ThetaSiMin && !std::isnan(check.DewPoint)) {
        out["belowDewPoint"] = result.Figures.ThetaSiMin->Temp < check.DewPoint;
    }
    return out;
}

}  // namespace korvi
