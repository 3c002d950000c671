#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/UiServices.h"
#include "solver/Capacities.h"
#include "solver/SweepAxis.h"
#include "solver/TempField.h"

namespace korvi {

/// Both passes of the iteration with everything that stays fixed during a calculation worked
/// out once: for every node the conductances to its neighbours across the line and its
/// boundary terms, already divided by the elimination pivot of its line, and the line's
/// eliminated upper coefficients. A sweep then costs two multiply-adds per node on the way
/// down the line and one on the way back.
///
/// Scalar float gives the result of SweepRow and SweepColumn for all rows and columns, up to
/// rounding; Scalar double solves the same node equations (their diagonals summed in double)
/// on a double-precision field. Its storage grows with the section planned: some fifty bytes
/// per node and pass in double precision.
template <typename Scalar>
class BasicSweepPlan {
public:
    using ScalarType = Scalar;

    /// Precomputes both passes from a workspace whose line information and coefficients are
    /// made. Returns 1, or 0 after the message a sweep would show.
    int Build(TempField& ws, UiServices& ui);

    /// SweepRow over rows 0 .. ROWS−1 of the section the plan was built from, on field t
    /// (COLUMS·ROWS nodes, laid out as TField1).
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
    /// Sized to the section as it is planned, within the capacities the sweeps share.
    struct Pass {
        std::vector<Line> Lines;
        std::vector<Node> Nodes;
    };

    int BuildPass(TempField& ws, UiServices& ui, bool columns, Pass& pass);
    void Sweep(const Pass& pass, Scalar* t);

    Pass rows_, columns_;
    std::array<BasicNodeEquation<Scalar>, kLineCapacity> line_{};  // equations of the line being planned
    std::array<Scalar, kLineCapacity> down_{};                      // y of the line being solved
};

/// The sweeps of SweepRow and SweepColumn in single precision, on TField1.
using SweepPlan = BasicSweepPlan<float>;
/// The plan of the calculation's iterations, on a double-precision working copy of TField1.
using PreciseSweepPlan = BasicSweepPlan<double>;

}  // namespace korvi
