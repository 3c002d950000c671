/*
 * Shows how far a section's results depend on its mesh by comparing them with those of a mesh
 * twice as fine in both directions. CheckMesh first takes the figures of the solved section, then
 * obtains the finer ones in one of two ways: from a solved copy with doubled counts where that
 * fits, else from a separately built calculation mesh. Both ways fill the same Doubled fields,
 * from which the relative changes are formed at the end.
 */
#include "results/MeshCheck.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "platform/Format.h"
#include "results/AutoMeshTransmittance.h"
#include "results/AutomaticMesh.h"
#include "results/HeatFlowSummary.h"
#include "results/LinearTransmittance.h"
#include "results/SurfaceFactor.h"
#include "results/SolveCopy.h"
#include "solver/CalculationMesh.h"
#include "solver/Capacities.h"
#include "solver/CapacityFit.h"
#include "solver/RecordPlace.h"

namespace korvi {
namespace {

/// Why the meshes of a section cannot all be doubled, or an empty string.
std::string DoublingProblem(const TempField& ws) {
    for (int k = 0; k < TableRecords(ws.Rects); ++k) {
        const RectItem& r = ws.Rects.Item(k);
        // The counts passed in are not doubled yet, hence the factor 2; a count of exactly half
        // the limit still passes.
        if (ws.Rects.IsLive(k) && (2 * r.NX > kMaxMeshCount || 2 * r.NY > kMaxMeshCount))
            return Format("rectangle %d would have more than %d cells along a side", k, kMaxMeshCount);
    }
    return {};
}

/// The heat that passes through the section by the summary of its third-kind sides: the mean of
/// what enters and what leaves, which agree to the summary's balance.
double TotalHeatFlow(const HeatFlowSummary& s) { return 0.5 * (std::fabs(s.In) + std::fabs(s.Out)); }

}  // namespace

// The workspace must be solved already. When the finer solve fails, the result returns early with
// Problem set and only the figures of the user's mesh filled in.
MeshCheck CheckMesh(TempField& ws, const std::vector<ElementDescription>* elements) {
    MeshCheck check;
    const LinearTransmittance own = ComputeLinearTransmittance(ws, elements);
    const float warm = std::max(own.Tf1, own.Tf2), cold = std::min(own.Tf1, own.Tf2);
    check.Q = own.HeadlineFlow();
    check.Psi = own.Psi;
    // The summary runs before InnerSurfaceFactor, here and on the doubled copy, so BoundaryTemp
    // already holds the face values of the third-kind sides.
    check.TotalQ = TotalHeatFlow(ComputeHeatFlowSummary(ws));
    if (const std::optional<SurfaceFactor> f = InnerSurfaceFactor(ws, warm, cold)) check.ThetaSiMin = f->Lowest.Value;

    // Used for both the capacity trial and the real solve, so the mesh that is checked is the mesh
    // that is solved. Each cell becomes four.
    const auto doubling = [](TempField& c) {
        for (int k = 0; k < TableRecords(c.Rects); ++k) {
            c.Rects.Item(k).NX *= 2;
            c.Rects.Item(k).NY *= 2;
        }
    };
    auto copy = std::make_unique<TempField>(ws);
    doubling(*copy);
    const std::string problem = DoublingProblem(ws);
    const CapacityFit fit = CheckCapacityFit(*copy);
    // A mesh count over the limit takes precedence: the capacity result is then ignored and the
    // count is what gets reported.
    const CapacityNeed* exceeded = problem.empty() ? fit.FirstExceeded() : nullptr;
    if (problem.empty() && !exceeded) {
        const SolvedCopy doubled = SolveCopy(ws, doubling);
        if (!doubled.Computed()) {
            check.Problem = doubled.Problem;
            return check;
        }
        const LinearTransmittance fine = ComputeLinearTransmittance(*doubled.Workspace, elements);
        check.DoubledQ = fine.HeadlineFlow();
        check.DoubledPsi = fine.Psi;
        check.DoubledTotalQ = TotalHeatFlow(ComputeHeatFlowSummary(*doubled.Workspace));
        // The airs are those of the user's mesh, so both minima refer to the same surfaces.
        if (const std::optional<SurfaceFactor> f = InnerSurfaceFactor(*doubled.Workspace, warm, cold)) {
            check.DoubledThetaSiMin = f->Lowest.Value;
        }
    } else {
        // Past the workspace: the user's mesh halved, on a workspace sized to it.
        check.OnCalculationMesh = exceeded ? Format("%s: %lld needed, %lld held", exceeded->Name, exceeded->Needed,
                                                    exceeded->Capacity)
                                           : problem;
        // The factor 2 splits the cells as the doubling would have, keeping the two ways
        // comparable.
        const CalculationMesh mesh = UserCalculationMesh(ws.Rects, 2);
        const MeshSolve solve = SolveCalculationMesh(ws.Rects, mesh, {});
        if (!solve.Problem.empty()) {
            check.Problem = solve.Problem;
            return check;
        }
        const CalculationMeshFigures figures = ComputeMeshFigures(ws.Rects, solve.Eq, solve.X);
        check.DoubledQ = MarkedFlowOnMesh(own, figures.Sides);
        // Only the flow is new; the airs and Σ U_j·l_j are carried over from the user's mesh. A
        // flow of 12 W/m at a difference of 25 K with a sum of 0.40 gives 0.48 - 0.40 = 0.08.
        check.DoubledPsi = check.DoubledQ / std::fabs(static_cast<double>(own.Tf1) - own.Tf2) -
                           (own.Headline() ? own.Headline()->SumUL : 0.0);
        check.DoubledTotalQ = figures.TotalHeatFlow();
        // The minimum is taken over only if the mesh figures chose the same warm air; otherwise
        // the field stays as it was.
        if (figures.ThetaSiMin && figures.WarmAir == warm) check.DoubledThetaSiMin = figures.ThetaSiMin->Temp;
    }
    // Fractions, not percent: 10 becoming 10.2 gives 0.02. The absolute value in the divisor keeps
    // a rise positive even for a negative flow, and the divisor must not be zero.
    check.RelativeChangeOfQ = (check.DoubledQ - check.Q) / std::fabs(check.Q);
    check.RelativeChangeOfTotalQ = (check.DoubledTotalQ - check.TotalQ) / std::fabs(check.TotalQ);
    return check;
}

}  // namespace korvi
