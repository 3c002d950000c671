#include "results/AutomaticMesh.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <functional>

#include "solver/CalculationMeshEquations.h"
#include "solver/DirectSolve.h"
#include "solver/HalvedCellsField.h"
#include "solver/MultigridSolve.h"
#include "solver/RecordPlace.h"
#include "solver/SingularExponent.h"
#include "model/BoundaryKind.h"

namespace korvi {
namespace {

using Clock = std::chrono::steady_clock;

/// Conjugate-gradient steps a pass may take: the benchmark sections need 10 to 30.
constexpr int kPassBudget = 400;
/// The error a pass's field is solved to, relative to its largest temperature magnitude, as
/// the multigrid estimates it (SolveFieldOnGrid): some 1e-9 K on a section between −20 and
/// 40 °C, so that the field is the one the equations have to within their rounding on every
/// section, and the heat flows balance to far below 1e-6 of themselves. A residual against the
/// right-hand side is no such measure: graded cells beside metal make the system's
/// conditioning large (a residual of 1e-9 left errors of 1e-4 K), and where the heat through
/// the section is small against the temperatures' magnitudes its rounding stalls above 1e-10.
constexpr double kPassFieldError = 1e-10;
/// The largest mesh the sparse factorisation may take where the multigrid fails: its fill on
/// a two-dimensional mesh grows faster than the nodes, and beyond this it would take more
/// memory than the multigrid's whole solve of the node cap.
constexpr long long kFactorisationNodes = 250000;
/// Passes at most: 4^12 times the first mesh is far past the node cap of any section.
constexpr int kMostLevels = 12;
/// The order of a re-entrant corner's temperature in the cell size.
constexpr double kCornerOrder = 2.0 / 3.0;

/// The order the heat flow is assumed to converge with at most where a first-kind side meets
/// a side of another kind: the field's gradient there is singular as r^(−1/2), and the heat
/// flow, after converging faster on the coarse meshes, slows to it.
constexpr double kFirstKindFlowOrder = 0.5;

bool HasFirstKindSide(const Rect& table) {
    for (int k = 0; k < TableRecords(table); ++k) {
        if (!table.IsLive(k)) continue;
        for (int side = 0; side < 4; ++side) {
            if (table.Item(k).Kind[side] == FirstKind) return true;
        }
    }
    return false;
}

/// The span of the temperatures the section's sides hold (first-kind Tb, third-kind Tf): the
/// temperature difference across it, the scale of θsi,min and of fRsi.
double BoundaryTemperatureSpan(const Rect& table) {
    std::optional<float> lowest, highest;
    for (int k = 0; k < TableRecords(table); ++k) {
        if (!table.IsLive(k)) continue;
        for (int side = 0; side < 4; ++side) {
            const RectItem& r = table.Item(k);
            if (r.Kind[side] != FirstKind && r.Kind[side] != ThirdKind) continue;
            lowest = std::min(lowest.value_or(r.Temp[side]), r.Temp[side]);
            highest = std::max(highest.value_or(r.Temp[side]), r.Temp[side]);
        }
    }
    return lowest ? double{*highest} - *lowest : 0.0;
}

double Elapsed(Clock::time_point since) { return std::chrono::duration<double>(Clock::now() - since).count(); }

/// No part of a figure's error falls faster than the scheme's second order in the cell size,
/// a quarter per halving.
constexpr double kFastestRatio = 4;
/// The lowest order the estimate assumes on a section whose corners are all of one material:
/// where a first-kind side meets another condition in a re-entrant corner the field goes as
/// r^(1/3) from the corner. Where conductivities of great contrast meet at a corner its part
/// of the field can converge far more slowly (SlowestSingularExponent), and that order is the
/// floor instead.
constexpr double kSlowestOrder = 1.0 / 3.0;

/// The estimated error of the last value of a figure from its last two changes, its order of
/// convergence taken within slowest .. ceiling. A last change smaller than a quarter of the one
/// before, or of the other sign, is not the convergence of one part of the error (no part falls
/// faster than a quarter, none changes sign) but parts of opposite sign cancelling, or the
/// place of a minimum moving: what remains can be far larger than the change. The last change
/// is then taken as a quarter of the one before at least; after a change of sign the figure
/// converges from two sides, and the estimate is at least the change before taken whole at the
/// slowest order; and where the last change is below a quarter of the one before in size, the
/// two are split into a part falling by a quarter and one of the slowest order (the smallest
/// part of the slowest order that explains them), each taken on to its limit: that part is what
/// the faster ones hide over the first passes where a slow corner lies far from the figure.
double EstimatedError(std::optional<double> previous, double last, double ceiling, double slowest) {
    const double p = AssumedOrder(previous, last, slowest, ceiling);
    double change = std::fabs(last);
    if (previous) change = std::max(change, std::fabs(*previous) / kFastestRatio);
    double error = change / (std::pow(2.0, p) - 1);
    if (!previous || *previous == 0 || last / *previous >= 1 / kFastestRatio) return error;
    const double q = std::pow(2.0, slowest);  // the slowest part's ratio per halving
    if ((*previous > 0) != (last > 0) && last != 0) error = std::max(error, std::fabs(*previous) / (q * (q - 1)));
    // A change of sign no smaller than a quarter of the change before is more likely the first
    // change of a part the coarser meshes did not resolve than of parts that cancelled.
    if (std::fabs(last) >= std::fabs(*previous) / kFastestRatio) return error;
    // previous = fast + slow, last = fast / 4 + slow / q.
    const double slow = (last - *previous / kFastestRatio) / (1 / q - 1 / kFastestRatio);
    const double fast = *previous - slow;
    const double remaining = fast / (kFastestRatio * (kFastestRatio - 1)) + slow / (q * (q - 1));
    return std::max(error, std::fabs(remaining));
}

/// The surface temperatures at both ends of every side at the warmest air (MeshPass::WarmSideEnds).
std::vector<double> WarmSideEnds(const CalculationMeshFigures& figures) {
    std::vector<double> ends(2 * figures.Sides.size(), std::nan(""));
    for (std::size_t e = 0; e < figures.Sides.size(); ++e) {
        const SideProfile& profile = figures.Profiles[e];
        if (!figures.Sides[e].AtWarmAir || profile.Temp.empty()) continue;
        ends[2 * e] = profile.Temp.front();
        ends[2 * e + 1] = profile.Temp.back();
    }
    return ends;
}

/// How far below the last θsi,min (theta) the lowest surface temperature may lie where it is not
/// now: at an end of a side at the warmest air, its last value less its estimated error from
/// its changes over the passes before (earlier, previous) and the last one.
double ErrorFromWarmSideEnds(double theta, const MeshPass* earlier, const MeshPass& previous, const MeshPass& last,
                             double slowest) {
    double error = 0;
    for (std::size_t i = 0; i < last.WarmSideEnds.size() && i < previous.WarmSideEnds.size(); ++i) {
        const double now = last.WarmSideEnds[i], before = previous.WarmSideEnds[i];
        if (std::isnan(now) || std::isnan(before)) continue;
        std::optional<double> change;
        if (earlier && i < earlier->WarmSideEnds.size() && !std::isnan(earlier->WarmSideEnds[i])) {
            change = before - earlier->WarmSideEnds[i];
        }
        const double lowest = now - EstimatedError(change, now - before, kCornerOrder, slowest);
        error = std::max(error, theta - lowest);
    }
    return error;
}

}  // namespace

double EstimatedErrorOf(const std::vector<double>& values, double ceiling, double slowest) {
    const std::size_t n = values.size();
    const double last = values[n - 1] - values[n - 2];
    const std::optional<double> previous = n >= 3 ? std::optional(values[n - 2] - values[n - 3]) : std::nullopt;
    return EstimatedError(previous, last, ceiling, slowest);
}

MeshSolve SolveCalculationMesh(const Rect& table, const CalculationMesh& mesh, const std::function<bool()>& cancelled,
                               const std::optional<MeshStart>& start) {
    MeshSolve solve;
    solve.Eq = AssembleCalculationMesh(table, mesh);
    if (start) {
        const std::vector<double> field = FieldOnHalvedCells(start->Mesh, start->Field, mesh);
        const NodeEquations& equations = solve.Eq.Equations;
        if (!field.empty()) {
            solve.X.resize(equations.Nodes.size());
            for (std::size_t u = 0; u < solve.X.size(); ++u) {
                const double value = field[static_cast<std::size_t>(equations.Nodes[u])];
                solve.X[u] = std::isnan(value) ? 0.0 : value;
            }
        }
    }
    const MultigridOutcome outcome =
        SolveFieldOnGrid(solve.Eq.Equations, {mesh.Columns(), mesh.Rows()}, kPassBudget, cancelled, solve.X, kPassFieldError);
    solve.Iterations = outcome.Iterations;
    solve.Cancelled = outcome.Cancelled;
    if (outcome.Cancelled || outcome.Result == DirectSolveResult::Solved) return solve;
    const bool small = mesh.Nodes() <= kFactorisationNodes;
    if (small && FactoriseAndSolve(solve.Eq.Equations, solve.X) == DirectSolveResult::Solved) {
        solve.Factorised = true;
        return solve;
    }
    solve.Problem = small ? "the node equations of the calculation mesh are singular: some part of the section has "
                            "no side that holds a temperature"
                          : "the multigrid did not reach its accuracy on the calculation mesh";
    return solve;
}

double AssumedOrder(std::optional<double> previous, double last, double floor, double ceiling) {
    if (!previous || *previous == 0 || last == 0 || (*previous > 0) != (last > 0)) return ceiling;
    return std::clamp(std::log2(std::fabs(*previous) / std::fabs(last)), floor, ceiling);
}

AutoMeshResult SolveOnAutomaticMesh(const Rect& table, const AutoMeshTarget& target, AutoMeshMonitor* monitor) {
    const Clock::time_point start = Clock::now();
    AutoMeshResult result;
    result.Target = target;
    const std::function<bool()> cancelled = [monitor] { return monitor && monitor->Cancelled(); };
    const CalculationMesh first = FirstCalculationMesh(table, MeshDesign::For(table));
    result.TemperatureJump = TemperatureJump(table);
    const double flowOrder = HasFirstKindSide(table) ? kFirstKindFlowOrder : 1.0;
    result.FlowOrder = flowOrder;
    result.SlowestOrder = std::min(kSlowestOrder, SlowestSingularExponent(table));
    const double slowest = result.SlowestOrder;
    const double thetaResolution = kThetaErrorResolution * BoundaryTemperatureSpan(table);
    std::optional<double> previousChangeOfQ, previousChangeOfTheta;
    for (int level = 0; level <= kMostLevels; ++level) {
        if (NodesAtLevel(first, level) > target.NodeCap) {
            if (result.Passes.empty()) {
                result.Problem = "the first calculation mesh would have more than the node cap";
                break;
            }
            result.End = AutoMeshEnd::NodeCap;
            break;
        }
        if (cancelled()) {
            result.End = result.Passes.empty() ? AutoMeshEnd::Failed : AutoMeshEnd::Cancelled;
            if (result.Passes.empty()) result.Problem = "cancelled";
            break;
        }
        const Clock::time_point passStart = Clock::now();
        CalculationMesh mesh = RefinedCalculationMesh(table, first, level);
        MeshSolve solve = SolveCalculationMesh(table, mesh, cancelled,
                                               result.Passes.empty() ? std::nullopt : std::optional(MeshStart{result.Mesh, result.Field}));
        MeshPass pass;
        pass.Iterations = solve.Iterations;
        pass.Factorised = solve.Factorised;
        if (solve.Cancelled) {
            result.End = result.Passes.empty() ? AutoMeshEnd::Failed : AutoMeshEnd::Cancelled;
            if (result.Passes.empty()) result.Problem = "cancelled";
            break;
        }
        if (!solve.Problem.empty()) {
            result.End = result.Passes.empty() ? AutoMeshEnd::Failed : AutoMeshEnd::NodeCap;
            result.Problem = solve.Problem;
            break;
        }
        const CalculationMeshEquations& eq = solve.Eq;
        const std::vector<double>& x = solve.X;
        CalculationMeshFigures figures = ComputeMeshFigures(table, eq, x);
        pass.Level = level;
        pass.Columns = mesh.Columns();
        pass.Rows = mesh.Rows();
        pass.Nodes = mesh.Nodes();
        pass.Unknowns = eq.Equations.Size();
        pass.FinestCell = mesh.FinestCell();
        pass.CoarsestCell = std::max(mesh.X.Coarsest(), mesh.Y.Coarsest());
        pass.TotalHeatFlow = figures.TotalHeatFlow();
        if (figures.ThetaSiMin) pass.ThetaSiMin = figures.ThetaSiMin->Temp;
        for (const MeshSideFigures& side : figures.Sides) pass.SideFlows.push_back(side.HeatFlow);
        pass.WarmSideEnds = WarmSideEnds(figures);
        pass.Seconds = Elapsed(passStart);

        bool settled = false;
        if (!result.Passes.empty()) {
            const MeshPass& before = result.Passes.back();
            if (result.TemperatureJump) {
                settled = pass.ThetaSiMin || pass.Unknowns >= kUnboundedFlowNodes;
            } else {
                const double changeOfQ = pass.TotalHeatFlow - before.TotalHeatFlow;
                const double q = std::fabs(pass.TotalHeatFlow);
                result.RelativeErrorOfQ =
                    q > 0 ? EstimatedError(previousChangeOfQ, changeOfQ, flowOrder, slowest) / q : 0.0;
                previousChangeOfQ = changeOfQ;
                settled = *result.RelativeErrorOfQ <= target.RelativeError;
            }
            if (pass.ThetaSiMin && before.ThetaSiMin) {
                const double changeOfTheta = *pass.ThetaSiMin - *before.ThetaSiMin;
                const MeshPass* earlier = result.Passes.size() >= 2 ? &result.Passes[result.Passes.size() - 2] : nullptr;
                result.ErrorOfTheta = std::max({EstimatedError(previousChangeOfTheta, changeOfTheta, kCornerOrder, slowest),
                                                ErrorFromWarmSideEnds(*pass.ThetaSiMin, earlier, before, pass, slowest),
                                                thetaResolution});
                previousChangeOfTheta = changeOfTheta;
                // Settled when it moved less than the limit and its estimated error, which is
                // what the report gives beside it, is within the limit too.
                settled = settled && std::fabs(changeOfTheta) < target.ThetaSettled &&
                          *result.ErrorOfTheta <= target.ThetaSettled;
            }
        }
        // Three passes at least, so that the order of convergence the estimate assumes has been
        // seen: two passes alone can agree by chance on a mesh that is not yet asymptotic.
        settled = settled && result.Passes.size() >= 2;
        result.Passes.push_back(pass);
        result.Figures = std::move(figures);
        result.Field = NodeField(eq, x);
        result.Mesh = std::move(mesh);
        result.Seconds = Elapsed(start);
        if (monitor) monitor->PassFinished(result);
        if (settled) {
            result.End = AutoMeshEnd::Reached;
            break;
        }
    }
    // Every level passed without settling: the last pass stands, short of the target.
    if (result.End == AutoMeshEnd::Failed && !result.Passes.empty() && result.Problem.empty()) {
        result.End = AutoMeshEnd::NodeCap;
    }
    result.Seconds = Elapsed(start);
    return result;
}

}  // namespace korvi
