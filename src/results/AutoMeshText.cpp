/*
 * Words the outcome of the automatic mesh, from short captions to full summaries. AutoMeshSummary
 * is the common base: the texts for ψ and for the dew point start with it and add their own lines.
 * A result is tested with Solved() before its last pass is read, and an unsolved one yields its
 * problem instead of figures. AutoMeshPassHead and AutoMeshPassLine form one table that can be
 * written while the refinement runs. Relative errors are held as fractions and become percentages
 * here.
 */
#include "results/AutoMeshText.h"

#include <cmath>

#include "model/BoundaryKind.h"
#include "platform/Format.h"
#include "results/AutoMeshTransmittance.h"

namespace korvi {
namespace {

const char* EndText(AutoMeshEnd end) {
    switch (end) {
        case AutoMeshEnd::Reached: return "target reached";
        case AutoMeshEnd::NodeCap: return "short of the target: the next pass would pass the node cap";
        case AutoMeshEnd::Cancelled: return "short of the target: cancelled";
        default: return "failed";
    }
}

}  // namespace

std::string UserMeshLine(const TempField& ws) {
    return Format("Mesh: user mesh, %d x %d nodes\n", ws.COLUMS, ws.ROWS);
}

// Removes exactly one character, so it relies on UserMeshLine ending in a single line break.
std::string UserMeshBrief(const TempField& ws) {
    std::string line = UserMeshLine(ws);
    line.pop_back();
    return line;
}

std::vector<std::string> CalculationMeshBrief(const AutoMeshResult& r) {
    if (!r.Solved()) return {"Calculation mesh: not solved: " + r.Problem};
    const MeshPass& p = *r.Last();
    std::vector<std::string> lines = {
        Format("Mesh: calculation mesh, %lld nodes, finest cell %.4f mm", p.Unknowns, p.FinestCell)};
    // Either estimate may be missing, and the comma is added only between two: 0.0012 and 0.015
    // give "Q 0.1200 %, theta_si,min 0.015 K". With neither, the second line is dropped.
    std::string errors;
    if (r.RelativeErrorOfQ) errors = Format("Q %.4f %%", *r.RelativeErrorOfQ * 100);
    if (r.ErrorOfTheta) errors += (errors.empty() ? "" : ", ") + Format("theta_si,min %.3f K", *r.ErrorOfTheta);
    if (!errors.empty()) lines.push_back("  estimated error: " + errors);
    return lines;
}

std::string AutoMeshPassHead(const AutoMeshTarget& target) {
    return Format("Automatic mesh, target %g %% of the heat flow, theta_si,min settled within %g K:\n"
                  "  pass      nodes  finest mm         Q W/m  theta_si,min C  est. error Q\n",
                  target.RelativeError * 100, target.ThetaSettled);
}

// Needs at least one pass, because the last one is dereferenced without a test.
std::string AutoMeshPassLine(const AutoMeshResult& sofar) {
    const MeshPass& p = *sofar.Last();
    std::string line = Format("  %4d %10lld %10.4f %13.5f", p.Level, p.Unknowns, p.FinestCell, p.TotalHeatFlow);
    // The 16 blanks are as wide as the blank and 15-character number they replace, which keeps the
    // error column in place.
    line += p.ThetaSiMin ? Format(" %15.3f", *p.ThetaSiMin) : std::string(16, ' ');
    // An error is estimated from the change between passes, so the first row has none.
    if (sofar.Passes.size() >= 2 && sofar.RelativeErrorOfQ) line += Format("  %10.4f %%", *sofar.RelativeErrorOfQ * 100);
    return line + "\n";
}

std::string AutoMeshSummary(const AutoMeshResult& r) {
    if (!r.Solved()) return "Calculation mesh: not solved: " + r.Problem + "\n";
    const MeshPass& p = *r.Last();
    std::string text = Format("Mesh: calculation mesh, %lld nodes (%d x %d), finest cell %.4f mm, %d passes, %.3f s\n",
                              p.Unknowns, p.Columns, p.Rows, p.FinestCell, static_cast<int>(r.Passes.size()), r.Seconds);
    // The line is left open here; the next statement closes it, with the estimated error or with
    // the bare break.
    text += Format("  Q             %12.5f W/m", r.Figures.TotalHeatFlow());
    text += r.RelativeErrorOfQ ? Format("  (estimated error %.4f %%)\n", *r.RelativeErrorOfQ * 100) : "\n";
    if (const auto& m = r.Figures.ThetaSiMin) {
        text += Format("  theta_si,min  %12.3f C at rect %d %s, x = %.2f mm, y = %.2f mm", m->Temp, m->Record,
                       SideName(m->Side), m->X, m->Y);
        text += r.ErrorOfTheta ? Format("  (estimated error %.3f K)\n", *r.ErrorOfTheta) : "\n";
    }
    // In this case SolveOnAutomaticMesh sets no relative error of Q, so the Q line above stands
    // without one.
    if (r.TemperatureJump) {
        text += Format("  first-kind sides of different temperatures meet at x = %.2f mm, y = %.2f mm: the heat flow "
                       "there has no limit and is not aimed at\n",
                       r.TemperatureJump->X, r.TemperatureJump->Y);
    }
    // SolveOnAutomaticMesh can set a problem while earlier passes stand, for instance when a later
    // pass could not be solved; the reason then follows the ending in brackets.
    text += std::string("  ") + EndText(r.End) + (r.Problem.empty() ? "" : " (" + r.Problem + ")") + "\n";
    return text;
}

std::string AutoMeshTransmittanceText(const AutoMeshResult& result, const Rect& table, const TransmittanceAnalysis& user) {
    std::string text = AutoMeshSummary(result);
    if (!result.Solved()) return text;
    const AutoMeshTransmittance t = TransmittanceOnCalculationMesh(table, user, result);
    // The mesh's own figures remain valid when ψ cannot be had, so the reason is added after the
    // summary rather than replacing it.
    if (!t.Problem.empty()) return text + "  psi: " + t.Problem + "\n";
    text += Format("  Q marked      %12.5f W/m\n  L2D           %12.5f W/(m*K)\n  psi           %12.5f W/(m*K)", t.Q,
                   t.L2D, t.Psi);
    text += t.ErrorOfPsi ? Format("  (estimated error %.5f W/(m*K))\n", *t.ErrorOfPsi) : "\n";
    if (t.FRsi) {
        text += Format("  fRsi          %12.4f", *t.FRsi);
        text += t.ErrorOfFRsi ? Format("  (estimated error %.4f)\n", *t.ErrorOfFRsi) : "\n";
    }
    return text;
}

std::string AutoMeshDewPointText(const AutoMeshResult& result, double dewPoint) {
    std::string text = AutoMeshSummary(result);
    if (!result.Solved() || !result.Figures.ThetaSiMin || std::isnan(dewPoint)) return text;
    // The sign picks the word and the magnitude is printed: 12.5 C against a dew point of 13.1 C
    // reads "0.600 K below". A margin of exactly 0 reads "above".
    const double margin = result.Figures.ThetaSiMin->Temp - dewPoint;
    return text + Format("  theta_si,min is %.3f K %s the dew point %.2f C\n", std::fabs(margin),
                         margin < 0 ? "below" : "above", dewPoint);
}

}  // namespace korvi
