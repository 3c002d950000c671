#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "solver/NodeNetwork.h"
#include "solver/SweepAxis.h"

namespace korvi {

/// One node of a planned line. Going down its line, y = Low·T[LowNode] + High·T[HighNode]
/// + Constant + Previous·y(before); coming back, T = y + Next·T(after).
template <typename Scalar>
struct PlannedNode {
    Scalar Low, High, Constant, Previous, Next;
    std::int32_t LowNode, HighNode;
};

/// Plans the lines of the two passes over the node equations of a network: for every node the
/// conductances to its neighbours across the line and its boundary terms, already divided by
/// the elimination pivot of its line, and the line's eliminated upper coefficients. A line is a
/// run of nodes along a mesh row (the row pass, from the left) or a mesh column (the column
/// pass, from the top), broken where a cell lies outside the section. Holds only what one line
/// needs.
template <typename Scalar>
class LinePlanner {
public:
    explicit LinePlanner(const NodeNetwork& network);

    /// Calls line(firstCell, stride, count) for every line of the pass, in pass order.
    template <typename Line>
    void ForEachLine(bool columns, Line line) const;
    /// A line of a pass: Count nodes from First on, Stride apart.
    struct Run {
        int First, Stride, Count;
    };
    /// Lines planned together at most.
    static constexpr int kTogether = 4;

    /// Plans the line of count nodes from firstCell on, stride apart, into out[0 .. count−1].
    void Plan(bool columns, int firstCell, int stride, int count, PlannedNode<Scalar>* out);
    /// Plans lines[0 .. n−1] (n at most kTogether) into out[k][0 .. Count−1], each as Plan
    /// would: their eliminations, each a chain of dependent divisions, run side by side.
    void PlanTogether(bool columns, const Run* lines, int n, PlannedNode<Scalar>* const* out);
    /// Solves a planned line on field t.
    void Solve(const PlannedNode<Scalar>* nodes, int firstCell, int stride, int count, Scalar* t);
    /// Room for the longest line.
    int LongestLine() const { return static_cast<int>(down_.size()); }

private:
    /// The equations along a line into equations, its couplings across and its sources into out.
    void Describe(bool columns, const Run& line, BasicNodeEquation<Scalar>* equations, PlannedNode<Scalar>* out) const;

    const NodeNetwork& network_;
    std::vector<BasicNodeEquation<Scalar>> line_;  // equations of the lines being planned, room for kTogether
    std::vector<Scalar> down_;                     // y of the line being solved
};

/// Both passes of the iteration with every line planned once (LinePlanner): a sweep then costs
/// two multiply-adds per node on the way down the line and one on the way back.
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
    struct Line {
        std::int32_t FirstEntry;  // index of its first node in the pass's node list
        std::int32_t Count;
        std::int32_t FirstNode;   // field index of its first node
        std::int32_t Stride;      // field index step along the line
    };
    /// Sized to the mesh as it is planned.
    struct Pass {
        std::vector<Line> Lines;
        std::vector<PlannedNode<Scalar>> Nodes;
    };

    void BuildPass(bool columns, Pass& pass);
    void Sweep(const Pass& pass, Scalar* t);

    std::unique_ptr<LinePlanner<Scalar>> planner_;
    Pass rows_, columns_;
};

/// A row pass then a column pass, each line planned as it is swept: the same field as the
/// plan's, bit for bit, for about the cost of building the plan. For the few sweeps that check
/// a field already solved, where a plan kept for many sweeps would cost more than it saves.
///
/// A plan does not read the field, so on a large mesh helper threads plan the lines a few at a
/// time (a batch) a little ahead of the calling thread, which solves them in pass order, each
/// on the field its predecessors left, and plans the next batch itself whenever it would wait.
/// The batches planned ahead take a few slots, reused as the sweep goes on: what a helper
/// plans is still in the caches when it is solved.
template <typename Scalar>
class BasicLineSweeps {
public:
    explicit BasicLineSweeps(const NodeNetwork& network);

    /// SweepRow over all rows, then SweepColumn over all columns, on field t.
    void SweepRowsThenColumns(Scalar* t);

private:
    using Planner = LinePlanner<Scalar>;
    /// Lines planned together: Count lines from First on, all of one pass.
    struct Batch {
        std::size_t First;
        int Count;
        bool Columns;
    };

    /// Lists the batches of both passes in sweep order; returns how many nodes they hold.
    std::size_t ListBatches();
    /// Plans batch b into its slot.
    void PlanBatch(Planner& planner, std::size_t b);
    /// Solves batch b, planned in its slot, on field t.
    void SolveBatch(std::size_t b, Scalar* t);
    /// Where line k of batch b is planned.
    PlannedNode<Scalar>* Slot(std::size_t b, int k);

    const NodeNetwork& network_;
    Planner planner_;
    std::vector<typename Planner::Run> lines_;
    std::vector<Batch> batches_;
    std::unique_ptr<PlannedNode<Scalar>[]> slots_;  // kSlots batches of kTogether longest lines, written before read
};

/// The sweeps of SweepRow and SweepColumn in single precision, on TField1.
using SweepPlan = BasicSweepPlan<float>;
/// The plan of the calculation's iterations, on a double-precision working copy of TField1.
using PreciseSweepPlan = BasicSweepPlan<double>;

}  // namespace korvi
