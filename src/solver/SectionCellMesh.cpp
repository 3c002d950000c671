/*
 * Paints the records' cell blocks onto the global mesh, either as bare owner indices or as a full
 * CellMesh with conductivities, sizes and face conditions. Both results go through PaintRecords,
 * which locates each block with FindBlock and hands it to a callback. Sharing that walk gives both
 * the same owner for a cell claimed twice.
 */
#include "solver/SectionCellMesh.h"

#include <algorithm>
#include <cstdint>
#include <optional>

#include "solver/CellSize.h"
#include "solver/StoredMesh.h"

namespace korvi {
namespace {

/// A record's block of cells in the global mesh: its first column and top row.
struct Block {
    int c0, r0;
};

std::optional<Block> FindBlock(const TempField& ws, const RectItem& r) {
    if (r.NX < 1 || r.NY < 1) return std::nullopt;
    const CellSize<float> cell = CellSizeOf(r);
    const std::optional<int> c0 = NearestColumn(ws, r.X1 + 0.5f * cell.Dx);
    const std::optional<int> r0 = NearestRow(ws, r.Y2 - 0.5f * cell.Dy);
    if (!c0 || !r0) return std::nullopt;
    // This bound is what keeps the painting loops inside the arrays, since they do no checks of
    // their own. The sums are 64-bit so that a large NX or NY cannot wrap round.
    if (std::int64_t{*c0} + r.NX > ws.COLUMS || std::int64_t{*r0} + r.NY > ws.ROWS) return std::nullopt;
    return Block{*c0, *r0};
}

/// Calls paint(record, block) for every live record with a block, later records first, so
/// that the first record in table order paints a cell two claim last.
template <typename Paint>
void PaintRecords(const TempField& ws, Paint paint) {
    const Rect& table = ws.Rects;
    // The backward order decides ownership: if records 2 and 5 claim a cell, 5 paints it first and
    // 2 overwrites it.
    for (int k = table.Count - 1; k >= 0; --k) {
        if (!table.IsLive(k)) continue;
        if (const std::optional<Block> block = FindBlock(ws, table.Item(k))) paint(k, *block);
    }
}

}  // namespace

std::vector<std::int32_t> SectionOwners(const TempField& ws) {
    std::vector<std::int32_t> owners(static_cast<std::size_t>(ws.COLUMS) * static_cast<std::size_t>(ws.ROWS),
                                     CellMesh::kOutside);
    PaintRecords(ws, [&](int k, Block block) {
        const RectItem& r = ws.Rects.Item(k);
        for (int i = 0; i < r.NX; ++i) {
            // Cells are stored column by column, so a record's part of a column is contiguous.
            // With ROWS = 10, c0 = 2, r0 = 4 and NY = 3, column i = 1 fills entries 34 to 36.
            const auto column = owners.begin() + static_cast<std::ptrdiff_t>(block.c0 + i) * ws.ROWS + block.r0;
            std::fill(column, column + r.NY, k);
        }
    });
    return owners;
}

CellMesh SectionCellMesh(const TempField& ws) {
    CellMesh mesh;
    mesh.Resize(ws.COLUMS, ws.ROWS);
    PaintRecords(ws, [&](int k, Block block) {
        const RectItem& r = ws.Rects.Item(k);
        const CellSize<float> size = CellSizeOf(r);
        std::int32_t condition[4];
        for (int side = 0; side < 4; ++side) {
            condition[side] = CellMesh::kConducts;
            if (r.Kind[side] == Internal) continue;
            // The index is read before the push, so it names the entry about to be added; the
            // record's cells along that side all share it.
            condition[side] = static_cast<std::int32_t>(mesh.Conditions.size());
            mesh.Conditions.push_back(
                {static_cast<BoundaryKind>(r.Kind[side]), r.Temp[side], r.Alpha[side], r.Flux[side]});
        }
        for (int i = 0; i < r.NX; ++i) mesh.ColumnWidths[static_cast<std::size_t>(block.c0 + i)] = size.Dx;
        for (int j = 0; j < r.NY; ++j) mesh.RowHeights[static_cast<std::size_t>(block.r0 + j)] = size.Dy;
        for (int i = 0; i < r.NX; ++i) {
            for (int j = 0; j < r.NY; ++j) {
                const auto cell = static_cast<std::size_t>(mesh.CellAt(block.c0 + i, block.r0 + j));
                mesh.Owner[cell] = k;
                mesh.Conductivity[cell] = r.Conductivity;
                std::int32_t* faces = mesh.Faces.data() + 4 * cell;
                // All four faces are written, including the conducting ones, to replace what a
                // later record left in the cell. In a record one column wide, i is both 0 and NX −
                // 1, so its cells take the left and the right condition.
                faces[Left] = i == 0 ? condition[Left] : CellMesh::kConducts;
                faces[Right] = i == r.NX - 1 ? condition[Right] : CellMesh::kConducts;
                faces[Top] = j == 0 ? condition[Top] : CellMesh::kConducts;
                faces[Bottom] = j == r.NY - 1 ? condition[Bottom] : CellMesh::kConducts;
            }
        }
    });
    return mesh;
}

}  // namespace korvi
