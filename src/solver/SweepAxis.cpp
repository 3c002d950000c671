#include "solver/SweepAxis.h"

#include "model/BoundaryKind.h"

namespace korvi {

SweepAxis ColumnAxis(TempField& ws) {
    return {&ws.V_InforArray, &ws.ColumnMatrix, Top, Bottom, Left, Right, -ws.ROWS, ws.ROWS, ws.ROWS, 1, true};
}

SweepAxis RowAxis(TempField& ws) {
    return {&ws.H_InforArray, &ws.RowMatrix, Left, Right, Bottom, Top, 1, -1, 1, ws.ROWS, false};
}

float BoundaryTerm(const RectItem& r, const CoefficientBlock& block, int side) {
    if (r.Kind[side] == SecondKind) {
        const bool vertical = side == Left || side == Right;
        const float ht = vertical ? (r.Y2 - r.Y1) / static_cast<float>(r.NY) : (r.X2 - r.X1) / static_cast<float>(r.NX);
        return block.SideValue(side) * ht * 0.001f;
    }
    return block.SideConductance(side) * block.SideValue(side);
}

NodeEquation DescribeEquation(const SweepAxis& axis, const NodeContext& n) {
    const CoefficientBlock& b = n.Block;
    float across = 0;
    switch (n.Type) {
        case 0: across = b.Inner(axis.HighSide) + b.Inner(axis.LowSide); break;
        case -1: across = b.Cell(axis.LowSide, n.Along) + b.Inner(axis.HighSide); break;
        case 1: across = b.Cell(axis.HighSide, n.Along) + b.Inner(axis.LowSide); break;
        default: across = b.Cell(axis.HighSide, n.Along) + b.Cell(axis.LowSide, n.Along); break;
    }
    NodeEquation e{b.Inner(axis.FirstSide), -(across + b.Inner(axis.FirstSide) + b.Inner(axis.LastSide)),
                   b.Inner(axis.LastSide)};
    // At the rectangle's edge the inner coupling is replaced by the one across the side.
    const auto edge = [&](int side, float& coupling) {
        e.Diagonal += b.Inner(side);
        if (n.Rect->Kind[side] == Internal) {
            coupling = b.Cell(side, n.Across);
            e.Diagonal -= coupling;
        } else {
            coupling = 0;
            e.Diagonal -= b.SideConductance(side);
        }
    };
    if (n.First) edge(axis.FirstSide, e.Before);
    if (n.Last) edge(axis.LastSide, e.After);
    return e;
}

NodeSource DescribeSource(const SweepAxis& axis, const NodeContext& n) {
    const CoefficientBlock& b = n.Block;
    const RectItem& r = *n.Rect;
    NodeSource s{};
    // A neighbour across the rectangle's side: read through the side's cell conductance when
    // the side is internal, else replaced by the side's boundary term.
    const auto acrossSide = [&](int side, bool& read, float& conductance, float& term) {
        read = r.Kind[side] == Internal;
        if (read) {
            conductance = b.Cell(side, n.Along);
        } else {
            term = BoundaryTerm(r, b, side);
        }
    };
    if (n.Type == -1 || n.Type == 2) {
        acrossSide(axis.LowSide, s.ReadLow, s.LowConductance, s.LowTerm);
    } else {
        s.ReadLow = true;
        s.LowConductance = b.Inner(axis.LowSide);
    }
    if (n.Type == 1 || n.Type == 2) {
        acrossSide(axis.HighSide, s.ReadHigh, s.HighConductance, s.HighTerm);
    } else {
        s.ReadHigh = true;
        s.HighConductance = b.Inner(axis.HighSide);
    }
    if (n.First && r.Kind[axis.FirstSide] != Internal) s.FirstTerm = BoundaryTerm(r, b, axis.FirstSide);
    if (n.Last && r.Kind[axis.LastSide] != Internal) s.LastTerm = BoundaryTerm(r, b, axis.LastSide);
    return s;
}

}  // namespace korvi
