/*
 * Resets a cell mesh to a given size, discarding whatever it held before.
 */
#include "solver/CellMesh.h"

namespace korvi {

void CellMesh::Resize(int columns, int rows) {
    Columns = columns;
    Rows = rows;
    // Widened before multiplying, so the product is not formed in int.
    const auto cells = static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows);
    ColumnWidths.assign(static_cast<std::size_t>(columns), 0.0);
    RowHeights.assign(static_cast<std::size_t>(rows), 0.0);
    Owner.assign(cells, kOutside);
    Conductivity.assign(cells, 0.0f);
    Faces.assign(4 * cells, kConducts);
    Conditions.clear();
}

}  // namespace korvi
