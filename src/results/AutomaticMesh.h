#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "model/Rect.h"
#include "results/CalculationMeshFigures.h"
#include "solver/CalculationMesh.h"
#include "solver/CalculationMeshEquations.h"
#include "solver/MeshFeaturePoints.h"

namespace korvi {

/// What the automatic mesh is asked to reach.
struct AutoMeshTarget {
    double RelativeError = 0.001;  // of the total heat flow (0.1 %)
    double ThetaSettled = 0.05;    // K: θsi,min moves less between the last two passes, and its estimated error is within it
    long long NodeCap = kCalculationMeshNodeCap;
    static constexpr double kDefaultPercent = 0.1;
};

/// One solve of the refinement: its mesh and what it gave.
struct MeshPass {
    int Level = 0;
    int Columns = 0, Rows = 0;
    long long Nodes = 0;      // of the mesh, inside the section or not
    long long Unknowns = 0;   // inside the section
    double FinestCell = 0;    // mm
    double CoarsestCell = 0;  // mm
    double TotalHeatFlow = 0;
    std::optional<double> ThetaSiMin;
    std::vector<double> SideFlows;  // entry 4·record + side, as MeshSideFigures::HeatFlow
    /// The surface temperatures at the two ends of every side at the warmest air, entry
    /// 2·(4·record + side) + end, NaN for the other sides: where θsi,min may move to as the
    /// mesh refines.
    std::vector<double> WarmSideEnds;
    int Iterations = 0;       // conjugate-gradient steps of the multigrid
    bool Factorised = false;  // the multigrid gave way to the sparse factorisation
    double Seconds = 0;
};

/// How the refinement ended.
enum class AutoMeshEnd {
    Reached,    // the estimated error is within the target and θsi,min has settled (moved and estimated within the limit)
    NodeCap,    // the next pass would pass the node cap: the last pass's figures stand, short of the target
    Cancelled,  // asked to stop between passes or inside a solve: the last finished pass stands
    Failed,     // no pass could be solved (Problem says why)
};

/// The automatic mesh's result: the last pass's figures and their estimated errors. The
/// estimate compares the last two passes, whose meshes are nested (every cell halved each
/// way): the change of a figure over 2^p − 1 is its error when it converges with order p;
/// p is taken as observed over the last three passes, but never above 1 for the heat flow (1/2
/// where the section has a first-kind side) nor above 2/3 for θsi,min (the order of a
/// re-entrant corner's temperature), and never below SlowestOrder (1/3, or the exponent of the
/// section's slowest corner), so that the estimate stays above the error on a mesh not yet
/// asymptotic; a last change that shrank faster than any part of the error can is read as
/// parts cancelling (EstimatedErrorOf). θsi,min's estimate also covers every end of a side at
/// the warmest air whose temperature, extrapolated so from its own changes, may fall below it:
/// where such a side meets another condition the surface temperature converges slowest, and
/// the lowest one moves there as the mesh refines; and it is never below
/// kThetaErrorResolution of the field's span.
struct AutoMeshResult {
    AutoMeshEnd End = AutoMeshEnd::Failed;
    std::string Problem;
    AutoMeshTarget Target;
    std::vector<MeshPass> Passes;
    CalculationMeshFigures Figures;               // of the last pass
    CalculationMesh Mesh;                         // the last pass's mesh
    std::vector<double> Field;                    // its temperatures per node, NaN outside (NodeField)
    std::optional<double> RelativeErrorOfQ;       // estimated, of the last pass (from the second pass on)
    std::optional<double> ErrorOfTheta;           // estimated, K
    double Seconds = 0;                           // the whole refinement
    /// Where first-kind sides of different temperatures meet, when they do: the heat flow has
    /// no limit there, so the refinement does not aim at it (RelativeErrorOfQ stays empty) and
    /// goes on until θsi,min has settled, or without one to kUnboundedFlowNodes.
    std::optional<FeaturePoint> TemperatureJump;
    /// The highest order of convergence the heat flows are assumed to have (1, or 1/2 with a
    /// first-kind side).
    double FlowOrder = 1;
    /// The lowest order of convergence any figure is assumed to have: 1/3, or the section's
    /// SlowestSingularExponent where a corner of contrasting conductivities is slower.
    double SlowestOrder = 1.0 / 3.0;

    const MeshPass* Last() const { return Passes.empty() ? nullptr : &Passes.back(); }
    bool Solved() const { return !Passes.empty() && End != AutoMeshEnd::Failed; }
    /// The temperature at a world point on the last pass's mesh (MeshTemperatureAt).
    std::optional<double> TemperatureAt(const Rect& table, double x, double y) const {
        return MeshTemperatureAt(table, Mesh, Field, Figures, x, y);
    }
};

/// The finest error of θsi,min the estimate claims, as a fraction of the span of the
/// temperatures the section's sides hold (the difference fRsi is a fraction of; 5e-5 K between
/// −20 and 30 °C), as the heat flow's is checked to 1e-6 of it: a part of the error that small,
/// of a corner converging at a very low order far from θsi,min, can stay below the changes of
/// the faster parts over every pass the refinement makes, and no reading of θsi,min (to
/// 0.01 K, fRsi to 0.001) depends on it.
constexpr double kThetaErrorResolution = 1e-6;

/// The mesh a section with a temperature jump is refined to when it has no θsi,min to settle.
constexpr long long kUnboundedFlowNodes = 100000;

/// Whoever watches the refinement: told of each pass, asked whether to stop (between passes
/// and at every step of a solve).
class AutoMeshMonitor {
public:
    virtual ~AutoMeshMonitor() = default;
    virtual void PassFinished(const AutoMeshResult& sofar) = 0;
    virtual bool Cancelled() = 0;
};

/// One calculation mesh solved as a pass of the automatic mesh is: the multigrid, and the sparse
/// factorisation where the multigrid does not reach its accuracy on a mesh small enough for it.
struct MeshSolve {
    CalculationMeshEquations Eq;
    std::vector<double> X;  // over the unknowns of Eq
    int Iterations = 0;
    bool Factorised = false;
    bool Cancelled = false;
    std::string Problem;  // why it was not solved, else empty
};
/// start, when given, is the field of the mesh's previous level (a value per node of its mesh,
/// NaN outside the section): the solve starts from it carried onto the halved cells
/// (FieldOnHalvedCells), which leaves the field's smooth part already within a fraction of a
/// per cent, a few steps less than from 0.
struct MeshStart {
    const CalculationMesh& Mesh;
    const std::vector<double>& Field;
};
MeshSolve SolveCalculationMesh(const Rect& table, const CalculationMesh& mesh, const std::function<bool()>& cancelled,
                               const std::optional<MeshStart>& start = std::nullopt);

/// Solves the section on its own calculation mesh (FirstCalculationMesh of MeshDesign::For),
/// halving every cell from pass to pass until the estimated relative error of the total heat
/// flow is at most the target and θsi,min moved less than target.ThetaSettled between the last
/// two passes with its estimated error within it too (at least three passes). Each pass is solved by the multigrid, by the sparse
/// factorisation where the multigrid does not reach its residual on a mesh small enough for
/// it. The section must have passed the calculation's checks; the user's mesh is not read.
AutoMeshResult SolveOnAutomaticMesh(const Rect& table, const AutoMeshTarget& target, AutoMeshMonitor* monitor);

/// The estimated error of the last value of a figure whose values over the passes are values
/// (at least two), assuming the order of convergence given by AssumedOrder with floor slowest
/// (AutoMeshResult::SlowestOrder) and ceiling. Where the last change is below a quarter of the
/// one before or of the other sign, the estimate is the largest of: the last change taken as a
/// quarter of the one before; after a change of sign, what the one before predicts at the
/// slowest order; and the two changes split into a part falling by a quarter per pass and one
/// of the slowest order, each taken on to its limit.
double EstimatedErrorOf(const std::vector<double>& values, double ceiling, double slowest);

/// The order of convergence the estimate assumes for a figure whose last two changes were
/// previous and last: observed, within floor .. ceiling; ceiling when there is no earlier change
/// or the two differ in sign.
double AssumedOrder(std::optional<double> previous, double last, double floor, double ceiling);

}  // namespace korvi
