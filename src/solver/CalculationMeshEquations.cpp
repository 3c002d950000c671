#include "solver/CalculationMeshEquations.h"

#include "model/BoundaryKind.h"
#include "solver/NodeNetwork.h"
#include "solver/RecordPlace.h"

namespace korvi {
namespace {

/// The cell of CalculationCellMesh that a node of the calculation mesh is, and the node a
/// cell is: the rows turn over, so the one step serves both ways.
int TurnedOver(int index, int rows) { return (index / rows) * rows + (rows - 1 - index % rows); }

/// Where a record's sides lie among the mesh's edges: the edge index of X1, X2, Y1 and Y2
/// (the rows counted from the bottom, as the calculation mesh counts them).
struct RecordEdges {
    int Left = -1, Right = -1, Bottom = -1, Top = -1;
};

/// Whether the face on a side of the cell at column, row (from the bottom) is on that side of
/// the record whose edges are e.
bool OnEdge(const RecordEdges& e, int column, int row, int side) {
    switch (side) {
        case Left: return column == e.Left;
        case Right: return column + 1 == e.Right;
        case Bottom: return row == e.Bottom;
        default: return row + 1 == e.Top;
    }
}

}  // namespace

CellMesh CalculationCellMesh(const Rect& table, const CalculationMesh& mesh) {
    const int columns = mesh.Columns(), rows = mesh.Rows();
    const int records = TableRecords(table);
    CellMesh cells;
    cells.Resize(columns, rows);
    for (int c = 0; c < columns; ++c) cells.ColumnWidths[static_cast<std::size_t>(c)] = mesh.X.Width(c);
    for (int r = 0; r < rows; ++r) cells.RowHeights[static_cast<std::size_t>(rows - 1 - r)] = mesh.Y.Width(r);
    cells.Conditions.resize(4 * static_cast<std::size_t>(records));
    std::vector<RecordEdges> edges(static_cast<std::size_t>(records));
    for (int k = 0; k < records; ++k) {
        if (!table.IsLive(k)) continue;
        const RectItem& r = table.Item(k);
        for (int side = 0; side < 4; ++side) {
            cells.Conditions[4 * static_cast<std::size_t>(k) + static_cast<std::size_t>(side)] = {
                static_cast<BoundaryKind>(r.Kind[side]), r.Temp[side], r.Alpha[side], r.Flux[side]};
        }
        edges[static_cast<std::size_t>(k)] = {mesh.X.EdgeIndex(r.X1), mesh.X.EdgeIndex(r.X2), mesh.Y.EdgeIndex(r.Y1),
                                              mesh.Y.EdgeIndex(r.Y2)};
    }
    // The face of a record's cell on its side of another kind carries the side's condition.
    const auto boundary = [&](int owner, int column, int row, int side) {
        return OnEdge(edges[static_cast<std::size_t>(owner)], column, row, side) &&
               table.Item(owner).Kind[side] != Internal;
    };
    constexpr int kStep[4][2] = {{-1, 0}, {0, -1}, {1, 0}, {0, 1}};  // column and row (upwards) across each side
    for (int column = 0; column < columns; ++column) {
        for (int row = 0; row < rows; ++row) {
            const int owner = mesh.Owner[static_cast<std::size_t>(mesh.Node(column, row))];
            if (owner < 0) continue;
            const auto cell = static_cast<std::size_t>(cells.CellAt(column, rows - 1 - row));
            cells.Owner[cell] = owner;
            cells.Conductivity[cell] = table.Item(owner).Conductivity;
            for (int side = 0; side < 4; ++side) {
                const int c = column + kStep[side][0], r = row + kStep[side][1];
                const bool inMesh = c >= 0 && c < columns && r >= 0 && r < rows;
                const int other = inMesh ? mesh.Owner[static_cast<std::size_t>(mesh.Node(c, r))] : -1;
                std::int32_t& face = cells.Faces[4 * cell + static_cast<std::size_t>(side)];
                if (other == owner) continue;  // inside one record heat passes
                if (boundary(owner, column, row, side)) {
                    face = 4 * owner + side;
                } else if (other >= 0 && boundary(other, c, r, (side + 2) % 4)) {
                    face = CellMesh::kSealed;
                }
            }
        }
    }
    return cells;
}

CalculationMeshEquations AssembleCalculationMesh(const Rect& table, const CalculationMesh& mesh) {
    const int rows = mesh.Rows();
    CalculationMeshEquations result;
    NodeEquations& eq = result.Equations;
    {
        const PreciseNodeNetwork network(CalculationCellMesh(table, mesh));
        AssembleNodeEquations(network, eq);
        const CellMesh& cells = network.Mesh();
        for (std::size_t u = 0; u < eq.Nodes.size(); ++u) {
            const int cell = eq.Nodes[u];
            for (int side = 0; side < 4; ++side) {
                const std::int32_t condition = cells.Face(cell, side);
                if (condition < 0) continue;
                const int column = cells.ColumnOf(cell), row = rows - 1 - cells.RowOf(cell);
                result.Faces.push_back({static_cast<std::int32_t>(u), condition / 4, side,
                                        network.Conductance(cell, side), network.FaceSource(cell, side),
                                        network.HalfCellConductance(cell, side), network.Along(cell, side),
                                        IsVertical(side) ? mesh.Y.Centre(row) : mesh.X.Centre(column)});
            }
        }
    }
    // Numbered as the calculation mesh's nodes.
    for (std::int32_t& node : eq.Nodes) node = TurnedOver(node, rows);
    std::vector<std::int32_t> unknowns(eq.Unknowns.size());
    for (std::size_t cell = 0; cell < unknowns.size(); ++cell) {
        unknowns[static_cast<std::size_t>(TurnedOver(static_cast<int>(cell), rows))] = eq.Unknowns[cell];
    }
    eq.Unknowns = std::move(unknowns);
    return result;
}

}  // namespace korvi
