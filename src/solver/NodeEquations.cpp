#include "solver/NodeEquations.h"

#include <array>
#include <utility>

#include "solver/CapacityChecks.h"
#include "solver/ForEachLineNode.h"
#include "solver/SweepAxis.h"

namespace korvi {

int AssembleNodeEquations(TempField& ws, UiServices& ui, const double* t, NodeEquations& eq) {
    const std::size_t fieldSize = static_cast<std::size_t>(ws.COLUMS) * static_cast<std::size_t>(ws.ROWS);
    if (!FitsNodeField(ui, 0, static_cast<long long>(fieldSize))) return 0;
    const SweepAxis axis = RowAxis(ws);

    // Number the computing nodes in pass order first, so that every coupling finds its column.
    eq.Unknowns.assign(fieldSize, -1);
    eq.Nodes.clear();
    for (int row = 0; row < ws.ROWS; ++row) {
        const int walked = ForEachLineNode(
            ws, axis, ui, row, [](int) { return true; },
            [&](const NodeContext& node, int) {
                eq.Unknowns[static_cast<std::size_t>(node.Node)] = static_cast<std::int32_t>(eq.Nodes.size());
                eq.Nodes.push_back(node.Node);
                return true;
            },
            [](int, int) { return true; });
        if (walked < 0) return 0;
    }

    const std::size_t n = eq.Nodes.size();
    eq.RowStart.assign(1, 0);
    eq.RowStart.reserve(n + 1);
    eq.Columns.clear();
    eq.Columns.reserve(5 * n);
    eq.Values.clear();
    eq.Values.reserve(5 * n);
    eq.Rhs.assign(n, 0.0);
    for (int row = 0; row < ws.ROWS; ++row) {
        int lineLength = 0;
        const int walked = ForEachLineNode(
            ws, axis, ui, row,
            [&](int count) {
                lineLength = count;
                return true;
            },
            [&](const NodeContext& node, int m) {
                // The sweep's equation: Before·T(before) + Diagonal·T + After·T(after)
                // + the neighbours across the line = −(boundary terms); here times −1.
                const BasicNodeEquation<double> e = DescribeEquation<double>(axis, node);
                const BasicNodeSource<double> s = DescribeSource<double>(axis, node);
                const std::size_t u = static_cast<std::size_t>(eq.Unknowns[static_cast<std::size_t>(node.Node)]);
                double& b = eq.Rhs[u];
                b = (s.ReadLow ? 0 : s.LowTerm) + (s.ReadHigh ? 0 : s.HighTerm) + s.FirstTerm + s.LastTerm;
                std::array<std::pair<std::int32_t, double>, 5> entries;
                std::size_t count = 0;
                entries[count++] = {static_cast<std::int32_t>(u), -e.Diagonal};
                if (!ReadsInsideMesh(ws, ui, axis, node, s)) return false;
                const auto couple = [&](int neighbour, double conductance) {
                    const std::int32_t v = eq.Unknowns[static_cast<std::size_t>(neighbour)];
                    if (v >= 0) {
                        entries[count++] = {v, -conductance};
                    } else {
                        b += conductance * t[neighbour];
                    }
                };
                // A line's first node has no node before it, its last none after it.
                if (m > 0) couple(node.Node - axis.NodeStride, e.Before);
                if (m + 1 < lineLength) couple(node.Node + axis.NodeStride, e.After);
                if (s.ReadLow) couple(node.Node + axis.LowOffset, s.LowConductance);
                if (s.ReadHigh) couple(node.Node + axis.HighOffset, s.HighConductance);
                for (std::size_t i = 1; i < count; ++i) {  // columns ascending
                    for (std::size_t j = i; j > 0 && entries[j - 1].first > entries[j].first; --j) {
                        std::swap(entries[j - 1], entries[j]);
                    }
                }
                const std::size_t rowStart = eq.Columns.size();
                for (std::size_t k = 0; k < count; ++k) {
                    if (eq.Columns.size() > rowStart && eq.Columns.back() == entries[k].first) {
                        eq.Values.back() += entries[k].second;  // one node met twice
                    } else {
                        eq.Columns.push_back(entries[k].first);
                        eq.Values.push_back(entries[k].second);
                    }
                }
                eq.RowStart.push_back(static_cast<std::int32_t>(eq.Columns.size()));
                return true;
            },
            [](int, int) { return true; });
        if (walked < 0) return 0;
    }
    return 1;
}

}  // namespace korvi
