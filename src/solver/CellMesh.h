#pragma once

#include <cstdint>
#include <vector>

#include "model/BoundaryKind.h"

namespace korvi {

/// The boundary condition on one face of a cell, in the values of RectItem's side arrays:
/// FirstKind holds Temp (Tb), SecondKind Flux (q, W/(m*m), positive into the section),
/// ThirdKind Temp (Tf) and Alpha (W/(m*m*K)). Undefined is kept as the coefficient array
/// treats it: a conductance λ towards a term of λ times half the cell.
struct FaceCondition {
    BoundaryKind Kind = SecondKind;
    float Temp = 0;
    float Alpha = 0;
    float Flux = 0;
};

/// The mesh a calculation solves on, as plain numbers: how wide each column is and how high
/// each row, which cells belong to the section and with what conductivity, and which cell
/// faces carry a boundary condition. It holds no rectangles and no fixed capacity: the user's
/// mesh of a section (SectionCellMesh) and a mesh the program grades itself are described
/// the same way, and NodeNetwork turns either into the node equations.
///
/// Cells are numbered as the workspace's node field: cell = column · Rows + row, column 0 at
/// the left, row 0 at the top. Sides are numbered Left, Bottom, Right, Top (model/BoundaryKind.h);
/// the cell across a side is cell − Rows, cell + 1, cell + Rows and cell − 1.
///
/// A face either conducts into the cell across it (kConducts), carries one of Conditions, or is
/// sealed (kSealed: nothing passes, as where the cell across takes the face as its boundary).
/// A conducting face between two cells of the same owner and the same width across it couples
/// them by λ·h/w; any other conducting face by the two half cells in series (NodeNetwork).
/// The owner is the number of whatever the cell was made from (a record of the rectangle
/// table for the user's mesh): only equality of owners is read.
struct CellMesh {
    /// Faces[4·cell + side] of a face that conducts into the cell across it.
    static constexpr std::int32_t kConducts = -1;
    /// Faces[4·cell + side] of a face nothing passes through.
    static constexpr std::int32_t kSealed = -2;
    /// Owner of a cell outside the section: no node, no equation.
    static constexpr std::int32_t kOutside = -1;

    int Columns = 0;
    int Rows = 0;
    std::vector<double> ColumnWidths;   // mm, Columns entries, left to right
    std::vector<double> RowHeights;     // mm, Rows entries, top to bottom
    std::vector<std::int32_t> Owner;    // per cell; kOutside for a cell outside the section
    std::vector<float> Conductivity;    // per cell, W/(m*K)
    std::vector<std::int32_t> Faces;    // per cell and side: kConducts, kSealed or an index in Conditions
    std::vector<FaceCondition> Conditions;

    int Cells() const { return Columns * Rows; }
    int CellAt(int column, int row) const { return column * Rows + row; }
    int ColumnOf(int cell) const { return cell / Rows; }
    int RowOf(int cell) const { return cell % Rows; }
    bool InSection(int cell) const { return Owner[static_cast<std::size_t>(cell)] != kOutside; }
    std::int32_t Face(int cell, int side) const { return Faces[4 * static_cast<std::size_t>(cell) + static_cast<std::size_t>(side)]; }
    /// The cell the face on a side of the cell at column, row couples it to: the cell across,
    /// when the face conducts and the cell across lies in the mesh and in the section; −1
    /// when nothing passes there.
    int CoupledCell(int column, int row, int side) const {
        const int cell = CellAt(column, row);
        if (Face(cell, side) != kConducts) return -1;
        const bool inMesh = side == Left     ? column > 0
                            : side == Right  ? column + 1 < Columns
                            : side == Top    ? row > 0
                                             : row + 1 < Rows;
        if (!inMesh) return -1;
        const int across = side == Left ? cell - Rows : side == Right ? cell + Rows : side == Top ? cell - 1 : cell + 1;
        return InSection(across) ? across : -1;
    }

    /// Sizes every per-cell array for columns × rows cells outside the section, every face
    /// conducting, and the widths to zero.
    void Resize(int columns, int rows);
};

}  // namespace korvi
