#pragma once

#include <array>
#include <vector>

namespace korvi {

/// A symmetric nine-point operator on a tensor grid of Lines lines of Length nodes each; node
/// index line·Length + position (for the node field of the solver: line = mesh column,
/// position = mesh row). Entry (dl + 1)·3 + (dp + 1) of a node is its coupling to the node dl
/// lines and dp positions away; couplings that would leave the grid are 0.
struct GridOperator {
    int Lines = 0;
    int Length = 0;
    std::vector<std::array<double, 9>> Stencil;
    /// No node couples to the four diagonal neighbours (the node equations themselves): the
    /// products skip those entries.
    bool FivePoint = false;

    static constexpr int kCentre = 4;
    static constexpr int Entry(int dl, int dp) { return (dl + 1) * 3 + (dp + 1); }
    int Nodes() const { return Lines * Length; }
};

/// One V-cycle of a multigrid for a GridOperator, as a preconditioner of conjugate gradients.
///
/// The grid is coarsened across the lines only (every second line is kept), down to a single
/// line, which is solved exactly; the smoother is red-black line Gauss–Seidel along the lines
/// (tridiagonal solves, even lines then odd lines before the coarse correction, odd then even
/// after it, so that the cycle is symmetric). Semicoarsening with line smoothing damps the error
/// of any anisotropy, whichever direction is strong; the interpolation of a dropped line comes
/// from its own stencil, summed along the line, so that it follows jumps of conductance and
/// cell size; each coarse operator is the Galerkin product Pᵀ·A·P.
class TensorMultigrid {
public:
    /// Builds the hierarchy for operator a (moved in as the finest level).
    explicit TensorMultigrid(GridOperator a);

    /// z = M⁻¹·r for the whole grid: one V-cycle from a zero guess.
    void Apply(const std::vector<double>& r, std::vector<double>& z);

    /// y = A·x on the finest level.
    void Multiply(const std::vector<double>& x, std::vector<double>& y) const;

    int Levels() const { return static_cast<int>(levels_.size()); }

private:
    struct Level {
        GridOperator A;
        /// Along-line elimination of the tridiagonal part: inverse pivot and eliminated upper
        /// coefficient of each node.
        std::vector<double> InversePivot, Upper;
        /// Interpolation of each odd line from the kept lines on either side (lower, higher).
        std::vector<double> FromLower, FromHigher;
        std::vector<double> X, B, R;  // correction, right-hand side and residual of the level
    };

    static void FactorLines(Level& level);
    static Level Coarsen(Level& fine);
    /// Solves the tridiagonal equations of line l for rhs − (couplings to the other lines)·X.
    static void RelaxLine(Level& level, int l);
    static void Relax(Level& level, int firstParity, int secondParity);
    static void Residual(Level& level);
    void Cycle(std::size_t k);

    std::vector<Level> levels_;
};

}  // namespace korvi
