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

/// Whether the lines of the multigrid should run along the mesh columns: when the couplings
/// across the columns (between rows' neighbours left and right) are the stronger, by their
/// geometric mean, so that the coarsening goes across the strong direction and the line
/// smoothing along the weak one. Measured on metal in insulation, where the strong direction
/// follows the fins: the other choice takes three times the steps or stalls.
bool LinesAlongColumns(const TempField& ws, const NodeEquations& eq) {
    double alongLog = 0, acrossLog = 0;
    long long along = 0, across = 0;
    for (std::size_t u = 0; u < eq.Nodes.size(); ++u) {
        const int column = eq.Nodes[u] / ws.ROWS;
        for (auto k = static_cast<std::size_t>(eq.RowStart[u]); k < static_cast<std::size_t>(eq.RowStart[u + 1]); ++k) {
            const auto v = static_cast<std::size_t>(eq.Columns[k]);
            const double a = std::fabs(eq.Values[k]);
            if (v == u || a == 0) continue;
            if (eq.Nodes[v] / ws.ROWS == column) {
                alongLog += std::log(a);
                ++along;
            } else {
                acrossLog += std::log(a);
                ++across;
            }
        }
    }
    if (along == 0 || across == 0) return along == 0;
    return acrossLog / static_cast<double>(across) >= alongLog / static_cast<double>(along);
}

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
    /// gradients, stopping at a residual of goal or when steps reach budget.
    void Correct(const Field& r, double goal, int budget, int& steps, Field& x) {
        Field rr(nodes_, 0.0), d(nodes_, 0.0), z, p, q;
        for (std::size_t u = 0; u < r.size(); ++u) rr[static_cast<std::size_t>(places_[u])] = r[u];
        multigrid_->Apply(rr, z);
        p = z;
        double rz = Dot(rr, z);
        while (steps < budget) {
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
            multigrid_->Apply(rr, z);
            const double next = Dot(rr, z);
            const double beta = next / rz;
            rz = next;
            for (std::size_t i = 0; i < nodes_; ++i) p[i] = z[i] + beta * p[i];
        }
        for (std::size_t u = 0; u < x.size(); ++u) x[u] += d[static_cast<std::size_t>(places_[u])];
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

    // The orientation that suits the section's strong couplings first, with half the budget;
    // the other one from where it got to, with the rest. Conjugate gradients run on the
    // symmetric part of the equations, each round correcting the defect of the equations
    // themselves: a symmetric system needs one round, the asymmetry a few more.
    const bool alongColumns = LinesAlongColumns(ws, eq);
    for (int orientation = 0; orientation < 2 && rNorm > goal && outcome.Iterations < budget; ++orientation) {
        OrientedSolver solver(ws, eq, (orientation == 0) == alongColumns);
        if (!solver.Usable()) return outcome;
        const int share = orientation == 0 ? (budget + 1) / 2 : budget;
        while (rNorm > goal && std::isfinite(rNorm) && outcome.Iterations < share) {
            solver.Correct(r, goal, share, outcome.Iterations, x);
            TrueResidual(eq, x, r);
            rNorm = std::sqrt(Dot(r, r));
        }
    }
    outcome.RelativeResidual = bNorm > 0 ? rNorm / bNorm : rNorm;
    if (!(rNorm <= goal)) return outcome;
    for (std::size_t u = 0; u < n; ++u) t[eq.Nodes[u]] = x[u];
    outcome.Result = DirectSolveResult::Solved;
    return outcome;
}

}  // namespace korvi
