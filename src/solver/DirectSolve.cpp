#include "solver/DirectSolve.h"

#include <Eigen/Sparse>
#include <Eigen/SparseCholesky>

#include <algorithm>
#include <cmath>
#include <vector>

#include "solver/NodeEquations.h"

namespace korvi {
namespace {

using Matrix = Eigen::SparseMatrix<double>;
using Vector = Eigen::VectorXd;

/// Refinement steps at most; each costs one product with the matrix and one solve with the
/// factor, and the second already reaches the rounding of double precision.
constexpr int kRefinementSteps = 4;
/// A pivot this small against the largest marks a matrix that is singular to working
/// precision: no side holds a temperature in some part of the section.
constexpr double kSingularPivot = 1e-12;

Matrix ToSparse(const NodeEquations& eq) {
    std::vector<Eigen::Triplet<double>> triplets;
    triplets.reserve(eq.Entries.size());
    for (const NodeEquations::Entry& e : eq.Entries) triplets.emplace_back(e.Row, e.Column, e.Value);
    Matrix a(eq.Size(), eq.Size());
    a.setFromTriplets(triplets.begin(), triplets.end());
    return a;
}

double LargestMagnitude(const Vector& v) { return v.size() == 0 ? 0.0 : v.cwiseAbs().maxCoeff(); }

}  // namespace

DirectSolveResult DirectSolve(TempField& ws, UiServices& ui, double* t) {
    NodeEquations eq;
    if (!AssembleNodeEquations(ws, ui, t, eq)) return DirectSolveResult::Failed;
    if (eq.Size() == 0) return DirectSolveResult::Solved;
    const Matrix a = ToSparse(eq);
    const Vector b = Eigen::Map<const Vector>(eq.Rhs.data(), eq.Size());

    // The factorisation reads the lower triangle only: the symmetric part up to rounding.
    Eigen::SimplicialLDLT<Matrix, Eigen::Lower> factor(a);
    if (factor.info() != Eigen::Success) return DirectSolveResult::NotSolved;
    const Vector& pivots = factor.vectorD();
    if (pivots.minCoeff() <= kSingularPivot * pivots.maxCoeff()) return DirectSolveResult::NotSolved;

    Vector x = factor.solve(b);
    double residual = LargestMagnitude(b - a * x);
    for (int step = 0; step < kRefinementSteps && std::isfinite(residual); ++step) {
        const Vector corrected = x + factor.solve(b - a * x);
        const double next = LargestMagnitude(b - a * corrected);
        if (!(next < residual)) break;
        x = corrected;
        residual = next;
    }
    if (!x.allFinite()) return DirectSolveResult::NotSolved;
    for (int u = 0; u < eq.Size(); ++u) t[eq.Nodes[static_cast<std::size_t>(u)]] = x[u];
    return DirectSolveResult::Solved;
}

}  // namespace korvi
