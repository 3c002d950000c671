#include "solver/NodeEquations.h"

namespace korvi {

template <typename Scalar>
void AssembleNodeEquations(const BasicNodeNetwork<Scalar>& network, NodeEquations& eq) {
    const auto cells = static_cast<std::size_t>(network.Cells());
    const int rows = network.Rows();
    const int columns = network.Columns();

    // Numbered row by row from the top, each row from the left, so that within a row the node
    // above comes first, then the one to the left, the node itself, the one to the right and
    // the one below: the columns of each compressed row come out ascending.
    eq.MeshColumns = columns;
    eq.MeshRows = rows;
    eq.Unknowns.assign(cells, -1);
    eq.Nodes.clear();
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const int cell = column * rows + row;
            if (!network.IsNode(cell)) continue;
            eq.Unknowns[static_cast<std::size_t>(cell)] = static_cast<std::int32_t>(eq.Nodes.size());
            eq.Nodes.push_back(cell);
        }
    }

    const std::size_t n = eq.Nodes.size();
    eq.RowStart.assign(1, 0);
    eq.RowStart.reserve(n + 1);
    eq.Columns.clear();
    eq.Columns.reserve(5 * n);
    eq.Values.clear();
    eq.Values.reserve(5 * n);
    eq.Rhs.resize(n);
    constexpr int kBefore[] = {Top, Left};
    constexpr int kAfter[] = {Right, Bottom};
    for (std::size_t u = 0; u < n; ++u) {
        const int node = eq.Nodes[u];
        const auto couple = [&](int side) {
            if (!network.Couples(node, side)) return;
            eq.Columns.push_back(eq.Unknowns[static_cast<std::size_t>(network.Across(node, side))]);
            eq.Values.push_back(-double{network.Conductance(node, side)});
        };
        for (const int side : kBefore) couple(side);
        eq.Columns.push_back(static_cast<std::int32_t>(u));
        eq.Values.push_back(network.template Diagonal<double>(node));
        for (const int side : kAfter) couple(side);
        eq.RowStart.push_back(static_cast<std::int32_t>(eq.Columns.size()));
        eq.Rhs[u] = network.Source(node);
    }
}

template void AssembleNodeEquations(const NodeNetwork&, NodeEquations&);
template void AssembleNodeEquations(const PreciseNodeNetwork&, NodeEquations&);

}  // namespace korvi
