/*
 * Turns one node of a segment into its tridiagonal row and right-hand side for either pass, in
 * float or double. The sides and index steps come from a SweepAxis, so the node functions never
 * ask which pass they serve. DescribeEquation and DescribeSource must treat a node's sides alike,
 * since a boundary conductance in the diagonal is balanced by a term in the source.
 * ReadsInsideMesh then tests the neighbours a finished source would read.
 */
#include "solver/SweepAxis.h"

#include "model/BoundaryKind.h"
#include "platform/Format.h"
#include "solver/CellSize.h"

namespace korvi {

// Nodes are stored column after column: with ROWS = 5, position 3 on column 2 is node 13, its left
// neighbour 8 and its right one 18.
SweepAxis ColumnAxis(TempField& ws) {
    return {&ws.V_InforArray, &ws.ColumnMatrix, Top, Bottom, Left, Right, -ws.ROWS, ws.ROWS, ws.ROWS, 1, true};
}

// Row indices grow from the top down, so the low side, Bottom, is one node ahead and Top one node
// back.
SweepAxis RowAxis(TempField& ws) {
    return {&ws.H_InforArray, &ws.RowMatrix, Left, Right, Bottom, Top, 1, -1, 1, ws.ROWS, false};
}

template <typename Scalar>
Scalar BoundaryTerm(const RectItem& r, const CoefficientBlock& block, int side) {
    if (r.Kind[side] == SecondKind) {
        const Scalar ht = CellSizeOf<Scalar>(r).Along(side);
        return Scalar(block.SideValue(side)) * ht * static_cast<Scalar>(0.001);
    }
    return Scalar(block.SideConductance(side)) * Scalar(block.SideValue(side));
}

template <typename Scalar>
BasicNodeEquation<Scalar> DescribeEquation(const SweepAxis& axis, const NodeContext& n) {
    const CoefficientBlock& b = n.Block;
    const auto inner = [&](int side) { return Scalar(b.Inner(side)); };
    const auto cell = [&](int side, int k) { return Scalar(b.Cell(side, k)); };
    Scalar across = 0;
    switch (n.Type) {
        case 0: across = inner(axis.HighSide) + inner(axis.LowSide); break;
        case -1: across = cell(axis.LowSide, n.Along) + inner(axis.HighSide); break;
        case 1: across = cell(axis.HighSide, n.Along) + inner(axis.LowSide); break;
        // Type 2 touches both sides across the line, so neither inner conductance applies.
        default: across = cell(axis.HighSide, n.Along) + cell(axis.LowSide, n.Along); break;
    }
    BasicNodeEquation<Scalar> e{inner(axis.FirstSide),
                                -(across + inner(axis.FirstSide) + inner(axis.LastSide)), inner(axis.LastSide)};
    // At the rectangle's edge the inner coupling is replaced by the one across the side.
    const auto edge = [&](int side, Scalar& coupling) {
        // Takes back the inner coupling already summed: with across 4 and both inner couplings 3,
        // −10 becomes −7, then −9 for a cell conductance of 2.
        e.Diagonal += inner(side);
        if (n.Rect->Kind[side] == Internal) {
            coupling = cell(side, n.Across);
            e.Diagonal -= coupling;
        } else {
            // No unknown lies beyond this side; its conductance stays in the diagonal and its
            // value enters through DescribeSource.
            coupling = 0;
            e.Diagonal -= Scalar(b.SideConductance(side));
        }
    };
    // A segment of one node is both first and last and takes both corrections.
    if (n.First) edge(axis.FirstSide, e.Before);
    if (n.Last) edge(axis.LastSide, e.After);
    return e;
}

template <typename Scalar>
BasicNodeSource<Scalar> DescribeSource(const SweepAxis& axis, const NodeContext& n) {
    const CoefficientBlock& b = n.Block;
    const RectItem& r = *n.Rect;
    // Zeroed so that terms and conductances not set below add nothing.
    BasicNodeSource<Scalar> s{};
    // A neighbour across the rectangle's side: read through the side's cell conductance when
    // the side is internal, else replaced by the side's boundary term.
    const auto acrossSide = [&](int side, bool& read, Scalar& conductance, Scalar& term) {
        read = r.Kind[side] == Internal;
        if (read) {
            conductance = Scalar(b.Cell(side, n.Along));
        } else {
            term = BoundaryTerm<Scalar>(r, b, side);
        }
    };
    if (n.Type == -1 || n.Type == 2) {
        acrossSide(axis.LowSide, s.ReadLow, s.LowConductance, s.LowTerm);
    } else {
        s.ReadLow = true;
        s.LowConductance = Scalar(b.Inner(axis.LowSide));
    }
    if (n.Type == 1 || n.Type == 2) {
        acrossSide(axis.HighSide, s.ReadHigh, s.HighConductance, s.HighTerm);
    } else {
        s.ReadHigh = true;
        s.HighConductance = Scalar(b.Inner(axis.HighSide));
    }
    // An internal end needs no term, because Before or After already couples the node to its
    // neighbour.
    if (n.First && r.Kind[axis.FirstSide] != Internal) s.FirstTerm = BoundaryTerm<Scalar>(r, b, axis.FirstSide);
    if (n.Last && r.Kind[axis.LastSide] != Internal) s.LastTerm = BoundaryTerm<Scalar>(r, b, axis.LastSide);
    return s;
}

template <typename Scalar>
bool ReadsInsideMesh(const TempField& ws, UiServices& ui, const SweepAxis& axis, const NodeContext& node,
                     const BasicNodeSource<Scalar>& s) {
    const long long nodes = static_cast<long long>(ws.COLUMS) * ws.ROWS;
    const auto inside = [&](bool read, int offset) {
        const long long neighbour = static_cast<long long>(node.Node) + offset;
        // A neighbour that is not read may lie outside: node 3 in the first column of 5 rows has
        // left index −2.
        return !read || (neighbour >= 0 && neighbour < nodes);
    };
    if (inside(s.ReadLow, axis.LowOffset) && inside(s.ReadHigh, axis.HighOffset)) return true;
    // Rect must point into ws.Rects.Items, or this subtraction is undefined.
    const int record = static_cast<int>(node.Rect - ws.Rects.Items.data());
    ui.MessageBox(Format("第 %d 个矩形的网格与计算网格不符：节点 %d 的相邻节点不在计算网格上 !", record, node.Node));
    return false;
}

template float BoundaryTerm<float>(const RectItem&, const CoefficientBlock&, int);
template double BoundaryTerm<double>(const RectItem&, const CoefficientBlock&, int);
template BasicNodeEquation<float> DescribeEquation<float>(const SweepAxis&, const NodeContext&);
template BasicNodeEquation<double> DescribeEquation<double>(const SweepAxis&, const NodeContext&);
template BasicNodeSource<float> DescribeSource<float>(const SweepAxis&, const NodeContext&);
template BasicNodeSource<double> DescribeSource<double>(const SweepAxis&, const NodeContext&);
// Instantiated for float only, so a double call from another source file would not link.
template bool ReadsInsideMesh<float>(const TempField&, UiServices&, const SweepAxis&, const NodeContext&,
                                     const BasicNodeSource<float>&);

}  // namespace korvi
