#include "solver/MultigridSolve.h"

#include <cmath>
#include <cstdint>
#include <numeric>
#include <optional>
#include <vector>

#include "solver/NodeEquations.h"
#include "solver/TensorMultigrid.h"

namespace korvi {
namespace {

using Field = std::vector<double>;

double Dot(const Field& a, const Field& b) { return std::inner_product(a.begin(), a.end(), b.begin(), 0.0); }

/// Where each unknown sits on the grid of the multigrid: lines are mesh columns (positions
/// rows) when acrossColumns, else mesh rows (positions columns).
std::vector<std::int32_t> GridPlaces(const TempField& ws, const NodeEquations& eq, bool acrossColumns) {
    std::vector<std::int32_t> places(eq.Nodes.size());
    for (std::size_t u = 0; u < places.size(); ++u) {
        const int g = eq.Nodes[u];
        places[u] = acrossColumns ? g : (g % ws.ROWS) * ws.COLUMS + g / ws.ROWS;
    }
    return places;
}

/// The equations on the grid as an operator, and its symmetric part, both five-point. False
/// when a coupling is not to one of the four nodes beside.
bool MeshOperators(const TempField& ws, const NodeEquations& eq, const std::vector<std::int32_t>& places,
                   bool acrossColumns, GridOperator& a, GridOperator& symmetric) {
    a.Lines = acrossColumns ? ws.COLUMS : ws.ROWS;
    a.Length = acrossColumns ? ws.ROWS : ws.COLUMS;
    const int rows = a.Length;
    a.Stencil.assign(static_cast<std::size_t>(a.Nodes()), std::array<double, 9>{});
    a.FivePoint = true;
    for (auto& s : a.Stencil) s[GridOperator::kCentre] = 1;  // outside the section: x = 0
    for (int u = 0; u < eq.Size(); ++u) {
        const int g = places[static_cast<std::size_t>(u)];
        std::array<double, 9>& s = a.Stencil[static_cast<std::size_t>(g)];
        s[GridOperator::kCentre] = 0;
        for (int k = eq.RowStart[static_cast<std::size_t>(u)]; k < eq.RowStart[static_cast<std::size_t>(u) + 1]; ++k) {
            const int h = places[static_cast<std::size_t>(eq.Columns[static_cast<std::size_t>(k)])];
            const int dl = h / rows - g / rows;
            const int dp = h % rows - g % rows;
            if (dl < -1 || dl > 1 || dp < -1 || dp > 1 || (dl != 0 && dp != 0)) return false;
            s[static_cast<std::size_t>(GridOperator::Entry(dl, dp))] += eq.Values[static_cast<std::size_t>(k)];
        }
    }
    // Each coupling of the symmetric part is the mean of the two nodes' couplings to each other.
    symmetric = a;
    for (int l = 0; l < a.Lines; ++l) {
        for (int p = 0; p < rows; ++p) {
            std::array<double, 9>& s = symmetric.Stencil[static_cast<std::size_t>(l * rows + p)];
            for (int e = 0; e < 9; ++e) {
                const int dl = e / 3 - 1, dp = e % 3 - 1;
                if (e == GridOperator::kCentre || l + dl < 0 || l + dl >= a.Lines || p + dp < 0 || p + dp >= rows) continue;
                const std::array<double, 9>& across = a.Stencil[static_cast<std::size_t>((l + dl) * rows + p + dp)];
                s[static_cast<std::size_t>(e)] = 0.5 * (s[static_cast<std::size_t>(e)] + across[static_cast<std::size_t>(8 - e)]);
            }
        }
    }
    return true;
}

/// r = b − A·x over the unknowns, by the equations themselves.
void TrueResidual(const NodeEquations& eq, const Field& x, Field& r) {
    for (std::size_t u = 0; u < x.size(); ++u) {
        double sum = 0;
        for (auto k = static_cast<std::size_t>(eq.RowStart[u]); k < static_cast<std::size_t>(eq.RowStart[u + 1]); ++k) {
            sum += eq.Values[k] * x[static_cast<std::size_t>(eq.Columns[k])];
        }
        r[u] = eq.Rhs[u] - sum;
    }
}

/// Conjugate-gradient steps after which the first orientation of the grid must have shown a
/// reduction of the residual by kTrialRate per step; a section whose strong couplings the
/// first orientation does not suit is solved on the grid turned the other way.
constexpr int kTrialSteps = 4;
constexpr double kTrialRate = 0.3;

/// One orientation of the multigrid: the grid place of each unknown and the cycle.
class OrientedSolver {
public:
    OrientedSolver(const TempField& ws, const NodeEquations& eq, bool acrossColumns)
        : places_(GridPlaces(ws, eq, acrossColumns)) {
        GridOperator a, symmetric;
        if (!MeshOperators(ws, eq, places_, acrossColumns, a, symmetric)) return;
        nodes_ = static_cast<std::size_t>(a.Nodes());
        multigrid_.emplace(std::move(symmetric));
    }

    bool Usable() const { return multigrid_.has_value(); }

    /// Adds to x (over the unknowns) the solution d of S·d = r by preconditioned conjugate
    /// gradients, stopping at a residual of goal, when steps reach budget, or, when trial,
    /// after kTrialSteps steps that reduced too little. Returns false in that last case.
    bool Correct(const Field& r, double goal, bool trial, int budget, int& steps, Field& x) {
        Field rr(nodes_, 0.0), d(nodes_, 0.0), z, p, q;
        for (std::size_t u = 0; u < r.size(); ++u) rr[static_cast<std::size_t>(places_[u])] = r[u];
        const double start = std::sqrt(Dot(rr, rr));
        multigrid_->Apply(rr, z);
        p = z;
        double rz = Dot(rr, z);
        bool suited = true;
        for (int taken = 1; steps < budget; ++taken) {
            ++steps;
            multigrid_->Multiply(p, q);
            const double alpha = rz / Dot(p, q);
            if (!std::isfinite(alpha)) break;
            for (std::size_t i = 0; i < nodes_; ++i) {
                d[i] += alpha * p[i];
                rr[i] -= alpha * q[i];
            }
            const double reached = std::sqrt(Dot(rr, rr));
            if (reached <= 0.5 * goal) break;
            if (trial && taken == kTrialSteps && reached > start * std::pow(kTrialRate, kTrialSteps)) {
                suited = false;
                break;
            }
            multigrid_->Apply(rr, z);
            const double next = Dot(rr, z);
            const double beta = next / rz;
            rz = next;
            for (std::size_t i = 0; i < nodes_; ++i) p[i] = z[i] + beta * p[i];
        }
        for (std::size_t u = 0; u < x.size(); ++u) x[u] += d[static_cast<std::size_t>(places_[u])];
        return suited;
    }

private:
    std::vector<std::int32_t> places_;
    std::size_t nodes_ = 0;
    std::optional<TensorMultigrid> multigrid_;
};

}  // namespace

MultigridOutcome MultigridSolve(TempField& ws, UiServices& ui, double* t, int budget) {
    MultigridOutcome outcome;
    NodeEquations eq;
    if (!AssembleNodeEquations(ws, ui, t, eq)) {
        outcome.Result = DirectSolveResult::Failed;
        return outcome;
    }
    const auto n = static_cast<std::size_t>(eq.Size());
    Field x(n, 0.0), r = eq.Rhs;
    const double bNorm = std::sqrt(Dot(r, r));
    const double goal = kMultigridResidual * bNorm;
    double rNorm = bNorm;

    // Lines along the mesh columns first (the field's own order), along the rows when that
    // does not suit. Conjugate gradients run on the symmetric part of the equations, each
    // round correcting the defect of the equations themselves: a symmetric system needs one
    // round, the asymmetry a few more.
    for (int orientation = 0; orientation < 2 && rNorm > goal; ++orientation) {
        OrientedSolver solver(ws, eq, orientation == 0);
        if (!solver.Usable()) return outcome;
        bool suited = true;
        while (suited && rNorm > goal && std::isfinite(rNorm) && outcome.Iterations < budget) {
            suited = solver.Correct(r, goal, orientation == 0, budget, outcome.Iterations, x);
            TrueResidual(eq, x, r);
            rNorm = std::sqrt(Dot(r, r));
        }
        if (suited) break;
    }
    outcome.RelativeResidual = bNorm > 0 ? rNorm / bNorm : rNorm;
    if (!(rNorm <= goal)) return outcome;
    for (std::size_t u = 0; u < n; ++u) t[eq.Nodes[u]] = x[u];
    outcome.Result = DirectSolveResult::Solved;
    return outcome;
}

}  // namespace korvi
