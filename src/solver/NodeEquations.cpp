#include "solver/NodeEquations.h"

#include "solver/LineWalk.h"
#include "solver/SweepAxis.h"

namespace korvi {

int AssembleNodeEquations(TempField& ws, UiServices& ui, const double* t, NodeEquations& eq) {
    const std::size_t fieldSize = static_cast<std::size_t>(ws.COLUMS) * static_cast<std::size_t>(ws.ROWS);
    if (fieldSize > static_cast<std::size_t>(kMaxNodes)) {
        ui.MessageBox(" 数组 TField1[] 越界 !");
        return 0;
    }
    const SweepAxis axis = RowAxis(ws);

    // Number the computing nodes in field order first, so that every coupling finds its column.
    eq.Unknowns.assign(fieldSize, -1);
    eq.Nodes.clear();
    for (int row = 0; row < ws.ROWS; ++row) {
        const int walked = WalkLines(
            ws, axis, ui, row, [](int) { return true; },
            [&](const NodeContext& node, int) {
                eq.Unknowns[static_cast<std::size_t>(node.Node)] = 0;
                return true;
            },
            [](int, int) { return true; });
        if (walked < 0) return 0;
    }
    for (std::size_t g = 0; g < fieldSize; ++g) {
        if (eq.Unknowns[g] < 0) continue;
        eq.Unknowns[g] = static_cast<std::int32_t>(eq.Nodes.size());
        eq.Nodes.push_back(static_cast<std::int32_t>(g));
    }

    eq.Entries.clear();
    eq.Entries.reserve(eq.Nodes.size() * 5);
    eq.Rhs.assign(eq.Nodes.size(), 0.0);
    for (int row = 0; row < ws.ROWS; ++row) {
        int lineLength = 0;
        const int walked = WalkLines(
            ws, axis, ui, row,
            [&](int n) {
                lineLength = n;
                return true;
            },
            [&](const NodeContext& node, int m) {
                // The sweep's equation: Before·T(before) + Diagonal·T + After·T(after)
                // + the neighbours across the line = −(boundary terms); here times −1.
                const BasicNodeEquation<double> e = DescribeEquation<double>(axis, node);
                const BasicNodeSource<double> s = DescribeSource<double>(axis, node);
                const std::int32_t u = eq.Unknowns[static_cast<std::size_t>(node.Node)];
                double& b = eq.Rhs[static_cast<std::size_t>(u)];
                b = (s.ReadLow ? 0 : s.LowTerm) + (s.ReadHigh ? 0 : s.HighTerm) + s.FirstTerm + s.LastTerm;
                eq.Entries.push_back({u, u, -e.Diagonal});
                const auto couple = [&](int neighbour, double conductance) {
                    const std::int32_t v = eq.Unknowns[static_cast<std::size_t>(neighbour)];
                    if (v >= 0) {
                        eq.Entries.push_back({u, v, -conductance});
                    } else {
                        b += conductance * t[neighbour];
                    }
                };
                // A line's first node has no node before it, its last none after it.
                if (m > 0) couple(node.Node - axis.NodeStride, e.Before);
                if (m + 1 < lineLength) couple(node.Node + axis.NodeStride, e.After);
                if (s.ReadLow) couple(node.Node + axis.LowOffset, s.LowConductance);
                if (s.ReadHigh) couple(node.Node + axis.HighOffset, s.HighConductance);
                return true;
            },
            [](int, int) { return true; });
        if (walked < 0) return 0;
    }
    return 1;
}

}  // namespace korvi
