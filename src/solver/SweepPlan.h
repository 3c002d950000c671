#pragma once

#include <cstdint>
#include <vector>

#include "solver/NodeNetwork.h"
#include "solver/SweepAxis.h"

namespace korvi {

/// Both passes of the iteration over the node equations of a network, with everything that
/// stays fixed during a calculation worked out once: for every node the conductances to its
/// neighbours across the line and its boundary terms, already divided by the elimination
/// pivot of its line, and the line's eliminated upper coefficients. A line is a run of nodes
/// along a mesh row (the row pass, from the left) or a mesh column (the column pass, from the
/// top), broken where a cell lies outside the section. A sweep then costs two multiply-adds
/// per node on the way down the line and one on the way back.
///
/// Scalar float gives the result of SweepRow and SweepColumn for all rows and columns, up to
/// rounding; Scalar double solves the same node equations (their diagonals summed in double)
/// on a double-precision field. Its storage grows with the mesh planned: some fifty bytes
/// per node and pass in double precision.
template <typename Scalar>
class BasicSweepPlan {
public:
    using ScalarType = Scalar;

    /// Precomputes both passes of the network's equations.
    void Build(const NodeNetwork& network);

    /// SweepRow over rows 0 .. ROWS−1 of the section the plan was built from, on field t
    /// (laid out as the network's cells, as TField1 on the user's mesh).
    void SweepRows(Scalar* t) { Sweep(rows_, t); }
    /// SweepColumn over columns 0 .. COLUMS−1.
    void SweepColumns(Scalar* t) { Sweep(columns_, t); }

private:
    /// One node in pass order. Going down its line, y = Low·T[LowNode] + High·T[HighNode]
    /// + Constant + Previous·y(before); coming back, T = y + Next·T(after).
    struct Node {
        Scalar Low, High, Constant, Previous, Next;
        std::int32_t LowNode, HighNode;
    };
    struct Line {
        std::int32_t FirstEntry;  // index of its first node in the pass's node list
        std::int32_t Count;
        std::int32_t FirstNode;   // field index of its first node
        std::int32_t Stride;      // field index step along the line
    };
    /// Sized to the mesh as it is planned.
    struct Pass {
        std::vector<Line> Lines;
        std::vector<Node> Nodes;
    };

    void BuildPass(const NodeNetwork& network, bool columns, Pass& pass);
    /// Eliminates the line whose equations are in line_ and whose nodes start at entry.
    void EliminateLine(Pass& pass, int entry, int count);
    void Sweep(const Pass& pass, Scalar* t);

    Pass rows_, columns_;
    std::vector<BasicNodeEquation<Scalar>> line_;  // equations of the line being planned
    std::vector<Scalar> down_;                     // y of the line being solved
};

/// The sweeps of SweepRow and SweepColumn in single precision, on TField1.
using SweepPlan = BasicSweepPlan<float>;
/// The plan of the calculation's iterations, on a double-precision working copy of TField1.
using PreciseSweepPlan = BasicSweepPlan<double>;

}  // namespace korvi
