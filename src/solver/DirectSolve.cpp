#include "solver/DirectSolve.h"

#include <Eigen/Sparse>
#include <Eigen/SparseCholesky>

#include <cstdint>
#include <vector>

namespace korvi {
namespace {

using Vector = Eigen::VectorXd;
/// The equations' compressed rows seen as a matrix, without a copy.
using RowMatrix = Eigen::Map<const Eigen::SparseMatrix<double, Eigen::RowMajor, std::int32_t>>;
/// The same arrays read as compressed columns: the transpose.
using ColumnMatrix = Eigen::Map<const Eigen::SparseMatrix<double, Eigen::ColMajor, std::int32_t>>;

/// Refinement steps at most; each costs one product with the matrix and one solve with the
/// factor. A symmetric system needs none; the rounding of single-precision conductances
/// across internal sides needs one.
constexpr int kRefinementSteps = 3;
/// A residual this small against the right-hand side and the matrix times the solution is
/// what the factorisation of a symmetric system leaves in double precision (some 1e-13 on
/// the benchmark sections): nothing left to refine.
constexpr double kSolvedResidual = 1e-12;
/// A pivot this small against the largest marks a matrix that is singular to working
/// precision: no side holds a temperature in some part of the section.
constexpr double kSingularPivot = 1e-12;

double LargestMagnitude(const Vector& v) { return v.size() == 0 ? 0.0 : v.cwiseAbs().maxCoeff(); }

}  // namespace

DirectSolveResult FactoriseAndSolve(const NodeEquations& eq, std::vector<double>& solution) {
    const int n = eq.Size();
    solution.assign(static_cast<std::size_t>(n), 0.0);
    if (n == 0) return DirectSolveResult::Solved;
    const auto nonZeros = static_cast<Eigen::Index>(eq.Values.size());
    const RowMatrix a(n, n, nonZeros, eq.RowStart.data(), eq.Columns.data(), eq.Values.data());
    const Vector b = Eigen::Map<const Vector>(eq.Rhs.data(), n);

    // The factorisation reads one triangle only, of the transpose here (the arrays read by
    // columns): the symmetric part of A up to rounding.
    const ColumnMatrix transpose(n, n, nonZeros, eq.RowStart.data(), eq.Columns.data(), eq.Values.data());
    Eigen::SimplicialLDLT<Eigen::SparseMatrix<double>, Eigen::Lower> factor(transpose);
    if (factor.info() != Eigen::Success) return DirectSolveResult::NotSolved;
    const Vector& pivots = factor.vectorD();
    if (pivots.minCoeff() <= kSingularPivot * pivots.maxCoeff()) return DirectSolveResult::NotSolved;

    Vector x = factor.solve(b);
    Vector r = b - a * x;
    const double scale = LargestMagnitude(b) + LargestMagnitude(a * x);
    double residual = LargestMagnitude(r);
    for (int step = 0; step < kRefinementSteps && residual > kSolvedResidual * scale; ++step) {
        const Vector corrected = x + factor.solve(r);
        const Vector next = b - a * corrected;
        if (!(LargestMagnitude(next) < residual)) break;
        x = corrected;
        r = next;
        residual = LargestMagnitude(r);
    }
    if (!x.allFinite()) return DirectSolveResult::NotSolved;
    for (int u = 0; u < n; ++u) solution[static_cast<std::size_t>(u)] = x[u];
    return DirectSolveResult::Solved;
}

DirectSolveResult DirectSolve(const NodeEquations& eq, double* t) {
    std::vector<double> x;
    const DirectSolveResult result = FactoriseAndSolve(eq, x);
    if (result != DirectSolveResult::Solved) return result;
    for (std::size_t u = 0; u < x.size(); ++u) t[eq.Nodes[u]] = x[u];
    return result;
}

}  // namespace korvi
