#include "solver/MultigridSolve.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <numeric>
#include <optional>
#include <vector>

#include "solver/NodeEquations.h"
#include "solver/TensorMultigrid.h"

namespace korvi {
namespace {

using Field = std::vector<double>;

double Dot(const Field& a, const Field& b) { return std::inner_product(a.begin(), a.end(), b.begin(), 0.0); }

double MaxAbs(const Field& a) {
    double m = 0;
    for (const double v : a) m = std::max(m, std::fabs(v));
    return m;
}

/// When a solve has gone far enough: its residual within a share of the right-hand side's
/// norm (Goal, absolute), or the multigrid's estimate of the error left in the field within a
/// share of the field's largest magnitude (FieldError); a share of 0 is not asked.
struct StopRule {
    double Goal = 0;
    double FieldError = 0;

    /// factor scales the goal: the inner rounds stop short of it, so that the true residual meets it.
    bool ResidualWithin(double residual, double factor) const { return Goal > 0 && residual <= factor * Goal; }
    bool FieldWithin(double estimate, double scale) const { return FieldError > 0 && estimate <= FieldError * scale; }
};

/// Where each unknown sits on the grid of the multigrid: lines are mesh columns (positions
/// rows) when acrossColumns, else mesh rows (positions columns).
std::vector<std::int32_t> GridPlaces(GridShape grid, const NodeEquations& eq, bool acrossColumns) {
    std::vector<std::int32_t> places(eq.Nodes.size());
    for (std::size_t u = 0; u < places.size(); ++u) {
        const int g = eq.Nodes[u];
        places[u] = acrossColumns ? g : (g % grid.Rows) * grid.Columns + g / grid.Rows;
    }
    return places;
}

/// The symmetric part of the equations on the grid, five-point: each coupling is the mean of
/// the two nodes' couplings to each other. False when a coupling is not to one of the four
/// nodes beside.
bool MeshOperator(GridShape grid, const NodeEquations& eq, const std::vector<std::int32_t>& places,
                  bool acrossColumns, GridOperator& a) {
    a.Lines = acrossColumns ? grid.Columns : grid.Rows;
    a.Length = acrossColumns ? grid.Rows : grid.Columns;
    const int length = a.Length;
    const auto nodes = static_cast<std::size_t>(a.Nodes());
    a.Centre.assign(nodes, 1.0);  // outside the section: x = 0
    a.Along.assign(nodes, 0.0);
    a.Across.assign(nodes, 0.0);
    for (std::size_t u = 0; u < eq.Nodes.size(); ++u) a.Centre[static_cast<std::size_t>(places[u])] = 0;
    for (std::size_t u = 0; u < eq.Nodes.size(); ++u) {
        const int g = places[u];
        for (auto k = static_cast<std::size_t>(eq.RowStart[u]); k < static_cast<std::size_t>(eq.RowStart[u + 1]); ++k) {
            const int h = places[static_cast<std::size_t>(eq.Columns[k])];
            const double value = eq.Values[k];
            if (h == g) {
                a.Centre[static_cast<std::size_t>(g)] += value;
                continue;
            }
            // Stored with the lower of the two nodes, half from each side.
            const int low = std::min(g, h), high = std::max(g, h);
            if (high - low == length) {
                a.Across[static_cast<std::size_t>(low)] += 0.5 * value;
            } else if (high - low == 1 && low % length + 1 < length) {
                a.Along[static_cast<std::size_t>(low)] += 0.5 * value;
            } else {
                return false;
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

/// The sum of the logarithms of positive values, kept as their product with the exponent apart
/// (frexp), so that the logarithm is taken once at the end instead of once per value.
class LogSum {
public:
    /// a within 1e±200, as any coupling is.
    void Add(double a) {
        mantissa_ *= a;
        if (mantissa_ > 1e-100 && mantissa_ < 1e100) return;
        int exponent = 0;
        mantissa_ = std::frexp(mantissa_, &exponent);
        exponent_ += exponent;
    }
    double Value() const { return std::log(mantissa_) + static_cast<double>(exponent_) * std::log(2.0); }

private:
    double mantissa_ = 1;
    long long exponent_ = 0;
};

/// Whether the lines of the multigrid should run along the mesh columns: when the couplings
/// across the columns (between rows' neighbours left and right) are the stronger, by their
/// geometric mean, so that the coarsening goes across the strong direction and the line
/// smoothing along the weak one. Measured on metal in insulation, where the strong direction
/// follows the fins: the other choice takes three times the steps or stalls.
bool LinesAlongColumns(GridShape grid, const NodeEquations& eq) {
    LogSum alongLog, acrossLog;
    long long along = 0, across = 0;
    for (std::size_t u = 0; u < eq.Nodes.size(); ++u) {
        const int column = eq.Nodes[u] / grid.Rows;
        for (auto k = static_cast<std::size_t>(eq.RowStart[u]); k < static_cast<std::size_t>(eq.RowStart[u + 1]); ++k) {
            const auto v = static_cast<std::size_t>(eq.Columns[k]);
            const double a = std::fabs(eq.Values[k]);
            if (v == u || a == 0) continue;
            if (eq.Nodes[v] / grid.Rows == column) {
                alongLog.Add(a);
                ++along;
            } else {
                acrossLog.Add(a);
                ++across;
            }
        }
    }
    if (along == 0 || across == 0) return along == 0;
    return acrossLog.Value() / static_cast<double>(across) >= alongLog.Value() / static_cast<double>(along);
}

/// One orientation of the multigrid: the grid place of each unknown and the cycle.
class OrientedSolver {
public:
    OrientedSolver(GridShape grid, const NodeEquations& eq, bool acrossColumns, LineInterpolation interpolation)
        : places_(GridPlaces(grid, eq, acrossColumns)) {
        GridOperator a;
        if (!MeshOperator(grid, eq, places_, acrossColumns, a)) return;
        nodes_ = static_cast<std::size_t>(a.Nodes());
        multigrid_.emplace(std::move(a), interpolation);
    }

    bool Usable() const { return multigrid_.has_value(); }

    /// Adds to x (over the unknowns) the solution d of S·d = r (d_ on the grid) by preconditioned conjugate
    /// gradients, stopping when stop is met, when steps reach budget or when cancelled says so (asked at
    /// every step). True when the field was within stop's field error before any step: nothing is added.
    bool Correct(const Field& r, const StopRule& stop, int budget, const std::function<bool()>& cancelled,
                 int& steps, Field& x, double& estimate) {
        // The vectors of the grid keep their memory from one round to the next.
        rr_.assign(nodes_, 0.0);
        d_.assign(nodes_, 0.0);
        for (std::size_t u = 0; u < r.size(); ++u) rr_[static_cast<std::size_t>(places_[u])] = r[u];
        multigrid_->Apply(rr_, z_);
        const double scale = MaxAbs(x);
        estimate = MaxAbs(z_);
        if (stop.FieldWithin(estimate, scale)) return true;
        p_ = z_;
        double rz = Dot(rr_, z_);
        while (steps < budget && !(cancelled && cancelled())) {
            ++steps;
            multigrid_->Multiply(p_, q_);
            const double alpha = rz / Dot(p_, q_);
            if (!std::isfinite(alpha)) break;
            // One pass over the vectors for the step and what the stop rule asks of them.
            double rr = 0, largestD = 0;
            for (std::size_t i = 0; i < nodes_; ++i) {
                d_[i] += alpha * p_[i];
                rr_[i] -= alpha * q_[i];
                rr += rr_[i] * rr_[i];
                largestD = std::max(largestD, std::fabs(d_[i]));
            }
            if (stop.ResidualWithin(std::sqrt(rr), 0.5)) break;
            multigrid_->Apply(rr_, z_);
            double next = 0, largestZ = 0;
            for (std::size_t i = 0; i < nodes_; ++i) {
                next += rr_[i] * z_[i];
                largestZ = std::max(largestZ, std::fabs(z_[i]));
            }
            // The next correction estimates the error left in d; the field's scale is that of
            // x + d, which max(|x|, |d|) bounds within a factor of two.
            if (stop.FieldWithin(2 * largestZ, std::max(scale, largestD))) break;
            const double beta = next / rz;
            rz = next;
            for (std::size_t i = 0; i < nodes_; ++i) p_[i] = z_[i] + beta * p_[i];
        }
        for (std::size_t u = 0; u < x.size(); ++u) x[u] += d_[static_cast<std::size_t>(places_[u])];
        return false;
    }

private:
    std::vector<std::int32_t> places_;
    std::size_t nodes_ = 0;
    std::optional<TensorMultigrid> multigrid_;
    Field rr_, d_, z_, p_, q_;  // residual, correction, preconditioned residual, direction, S·p
};

/// The solve of SolveOnGrid and SolveFieldOnGrid, until stop is met (residual names the share
/// of the right-hand side that stop.Goal was made of).
MultigridOutcome SolveUntil(const NodeEquations& eq, GridShape grid, int budget, const std::function<bool()>& cancelled,
                            std::vector<double>& x, double residual, double fieldError, LineInterpolation interpolation) {
    MultigridOutcome outcome;
    const auto n = static_cast<std::size_t>(eq.Size());
    Field r = eq.Rhs;
    const double bNorm = std::sqrt(Dot(r, r));
    const StopRule stop{residual * bNorm, fieldError};
    if (x.size() == n) {
        TrueResidual(eq, x, r);
    } else {
        x.assign(n, 0.0);
    }
    double rNorm = std::sqrt(Dot(r, r));
    bool reached = stop.ResidualWithin(rNorm, 1);
    double estimate = 0;

    // The orientation that suits the section's strong couplings first, with half the budget;
    // the other one from where it got to, with the rest. Conjugate gradients run on the
    // symmetric part of the equations, each round correcting the defect of the equations
    // themselves: a symmetric system needs one round, the asymmetry a few more.
    const bool alongColumns = LinesAlongColumns(grid, eq);
    for (int orientation = 0; orientation < 2 && !reached && outcome.Iterations < budget; ++orientation) {
        OrientedSolver solver(grid, eq, (orientation == 0) == alongColumns, interpolation);
        if (!solver.Usable()) return outcome;
        const int share = orientation == 0 ? (budget + 1) / 2 : budget;
        while (!reached && std::isfinite(rNorm) && outcome.Iterations < share) {
            if (solver.Correct(r, stop, share, cancelled, outcome.Iterations, x, estimate)) {
                reached = true;
                break;
            }
            TrueResidual(eq, x, r);
            rNorm = std::sqrt(Dot(r, r));
            reached = stop.ResidualWithin(rNorm, 1);
            if (cancelled && cancelled()) {
                outcome.Cancelled = true;
                return outcome;
            }
        }
    }
    outcome.RelativeResidual = bNorm > 0 ? rNorm / bNorm : rNorm;
    outcome.EstimatedError = estimate;
    if (reached) outcome.Result = DirectSolveResult::Solved;
    return outcome;
}

}  // namespace

MultigridOutcome SolveOnGrid(const NodeEquations& eq, GridShape grid, int budget,
                             const std::function<bool()>& cancelled, std::vector<double>& x, double residual) {
    x.clear();
    return SolveUntil(eq, grid, budget, cancelled, x, residual, 0, LineInterpolation::Collapsed);
}

MultigridOutcome SolveFieldOnGrid(const NodeEquations& eq, GridShape grid, int budget,
                                  const std::function<bool()>& cancelled, std::vector<double>& x, double fieldError) {
    return SolveUntil(eq, grid, budget, cancelled, x, 0, fieldError, LineInterpolation::ThroughLine);
}

MultigridOutcome MultigridSolve(const NodeEquations& eq, double* t, int budget, const std::function<bool()>& cancelled) {
    std::vector<double> x;
    const MultigridOutcome outcome = SolveOnGrid(eq, {eq.MeshColumns, eq.MeshRows}, budget, cancelled, x);
    if (outcome.Result != DirectSolveResult::Solved && !outcome.Cancelled) return outcome;
    for (std::size_t u = 0; u < x.size(); ++u) t[eq.Nodes[u]] = x[u];
    return outcome;
}

}  // namespace korvi
