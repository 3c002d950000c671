#pragma once

#include <cstddef>
#include <vector>

#include "platform/WorkerPool.h"

namespace korvi {

/// A symmetric five-point operator on a tensor grid of Lines lines of Length nodes each; node
/// index line·Length + position (for the node field of the solver: line = mesh column,
/// position = mesh row). Each node holds its own coefficient and its couplings to the next
/// node of its line and to the same position on the next line; the couplings back are those
/// of the neighbours. A coupling that would leave the grid is 0.
struct GridOperator {
    int Lines = 0;
    int Length = 0;
    std::vector<double> Centre;
    std::vector<double> Along;   // to position + 1 (0 at the end of a line)
    std::vector<double> Across;  // to line + 1 (0 on the last line)

    int Nodes() const { return Lines * Length; }
};

/// One level of a TensorMultigrid, each quantity in an array of its own (line by line, as the
/// grid), so that the passes along a line run over contiguous numbers. The couplings of a node
/// to its neighbours at higher lines or positions are stored with the node, the others are read
/// from the neighbour: Along to (0, +1), Across to (+1, 0), Rising to (+1, +1) and Falling to
/// (+1, −1) in (line, position) steps. Rising and Falling are empty on the finest level.
struct MultigridLevel {
    int Lines = 0;
    int Length = 0;
    std::vector<double> Centre, Along, Across, Rising, Falling;
    /// Along-line elimination of the tridiagonal part: the inverse pivot of each node.
    std::vector<double> InversePivot;
    /// Interpolation of each odd line from the kept lines on either side (lower, higher): one
    /// row of Length weights per odd line.
    std::vector<double> FromLower, FromHigher;
    /// Correction and right-hand side of the level, and one line of its residual while it is
    /// restricted.
    std::vector<double> X, B, LineResidual;
    std::vector<double> Zeros;  // one line of zeros, for a line or band that is not there
    WorkerPool* Pool = nullptr;  // the threads the loops over a large level run on; none: the shared pool

    std::size_t Nodes() const { return static_cast<std::size_t>(Lines) * static_cast<std::size_t>(Length); }
    double* Line(std::vector<double>& v, int l) const { return v.data() + Offset(l); }
    const double* Line(const std::vector<double>& v, int l) const { return v.data() + Offset(l); }
    std::size_t Offset(int l) const { return static_cast<std::size_t>(l) * static_cast<std::size_t>(Length); }
};

/// How the values of a dropped line are interpolated from the kept lines on either side.
enum class LineInterpolation {
    /// Node by node: each node's couplings to the lines on either side over its own couplings
    /// with the couplings along its line summed into them, as if the error were the same at
    /// its neighbours along the line.
    Collapsed,
    /// Through the line: the couplings of each node to the lines on either side, as a
    /// right-hand side of the line's own tridiagonal equations, solved along it. Where a strip
    /// of metal runs along a line, tied to the line below at one end and to the line above at
    /// the other, the strip moves as one and its interpolation follows both ties; collapsed,
    /// each end would follow its own tie, a jump along the metal the smoother cannot undo, and
    /// the steps of conjugate gradients grow with the mesh (the metal profile's graded meshes
    /// 14 steps at 2k nodes, 40 at 480k; through the line 9 and 10).
    ThroughLine,
};

/// One V-cycle of a multigrid for a GridOperator, as a preconditioner of conjugate gradients.
///
/// The grid is coarsened across the lines only (every second line is kept), down to a single
/// line, which is solved exactly; the smoother is red-black line Gauss–Seidel along the lines
/// (tridiagonal solves, even lines then odd lines before the coarse correction, odd then even
/// after it, so that the cycle is symmetric). Semicoarsening with line smoothing damps the error
/// of any anisotropy, whichever direction is strong; the interpolation of a dropped line comes
/// from its own stencil (LineInterpolation), so that it follows jumps of conductance and
/// cell size; each coarse operator is the Galerkin product Pᵀ·A·P, a symmetric nine-point one.
///
/// Every level is in double: the coarse levels carry the smooth part of the error, whose
/// equations are ill conditioned (up to the square of the line count, times the conductivity
/// contrast); with their couplings rounded to single precision the cycle is no longer near
/// exact, and the sections take a quarter more steps (the metal profile 21 instead of 16, the
/// plain wall four instead of one), which costs more than the halved memory traffic gains.
class TensorMultigrid {
public:
    /// Builds the hierarchy for operator a (moved in as the finest level), interpolating dropped
    /// lines as interpolation says. The loops over the large levels run on pool's threads (by
    /// default the shared pool, made when a level first needs it); the results are the same,
    /// bit for bit, on any number of threads.
    explicit TensorMultigrid(GridOperator a, LineInterpolation interpolation = LineInterpolation::Collapsed,
                             WorkerPool* pool = nullptr);

    /// z = M⁻¹·r for the whole grid: one V-cycle from a zero guess.
    void Apply(const std::vector<double>& r, std::vector<double>& z);

    /// y = A·x on the finest level.
    void Multiply(const std::vector<double>& x, std::vector<double>& y) const;

private:
    /// One V-cycle on fine from a zero guess; coarse_[next] is the next coarser level.
    void Cycle(MultigridLevel& fine, std::size_t next);

    MultigridLevel finest_;
    std::vector<MultigridLevel> coarse_;
};

}  // namespace korvi
