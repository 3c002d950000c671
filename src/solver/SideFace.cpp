#include "solver/SideFace.h"

#include <array>

#include "solver/StoredMesh.h"

namespace korvi {
namespace {

/// Mesh step from a cell to the node across a side (rows grow downwards).
struct Step {
    int dc, dr;
};
constexpr std::array<Step, 4> kAcross{{{-1, 0}, {0, 1}, {1, 0}, {0, -1}}};

}  // namespace

Cell RunCell(const RecordPlace& p, int side, int m) {
    switch (side) {
        case Left: return {0, m};
        case Bottom: return {m, p.NY() - 1};
        case Right: return {p.NX() - 1, m};
        default: return {m, 0};
    }
}

std::optional<Across> FindAcross(const TempField& ws, const RecordPlace& p, Cell cell, int side) {
    const int col = p.C0 + cell.i + kAcross[static_cast<std::size_t>(side)].dc;
    const int row = p.R0 + cell.j + kAcross[static_cast<std::size_t>(side)].dr;
    const std::optional<int> node = MeshNode(ws, col, row);
    if (!node) return std::nullopt;
    const std::optional<PlacedRecord> record =
        FindPlacedRecordAt(ws, ws.XX[static_cast<std::size_t>(col)], ws.YY[static_cast<std::size_t>(row)]);
    if (!record) return std::nullopt;
    return Across{*node, *record};
}

}  // namespace korvi
