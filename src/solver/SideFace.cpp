/*
 * Maps a position along a record's side to its cell, and a cell's face to the node and owner
 * beyond it.
 */
#include "solver/SideFace.h"

namespace korvi {

Cell RunCell(const RecordPlace& p, int side, int m) {
    switch (side) {
        case Left: return {0, m};
        case Bottom: return {m, p.NY() - 1};
        case Right: return {p.NX() - 1, m};
        default: return {m, 0};
    }
}

std::optional<Across> AcrossSide(const CellMesh& mesh, const RecordPlace& p, Cell cell, int side) {
    const int node = mesh.CoupledCell(p.C0 + cell.i, p.R0 + cell.j, side);
    // A negative node must leave here, before it indexes Owner.
    if (node < 0) return std::nullopt;
    return Across{node, mesh.Owner[static_cast<std::size_t>(node)]};
}

}  // namespace korvi
