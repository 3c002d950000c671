/*
 * Chooses between continuing from the stored field and starting afresh, with nodes told apart by
 * whether a rectangle owns them. The node count is checked first because the scan for finite
 * values runs over COLUMS × ROWS entries of TField1.
 */
#include "solver/InitialField.h"

#include <algorithm>
#include <cmath>

#include "solver/CapacityChecks.h"
#include "solver/SectionCellMesh.h"

namespace korvi {

namespace {

/// Whether every node of the mesh holds a finite temperature.
bool AllFinite(const TempField& ws) {
    const auto end = ws.TField1.begin() + static_cast<std::ptrdiff_t>(ws.COLUMS) * ws.ROWS;
    return std::all_of(ws.TField1.begin(), end, [](float t) { return std::isfinite(t); });
}
}  // namespace

int InitialField(TempField& ws, UiServices& ui) {
    if (!FitsNodeField(ui, 0, static_cast<long long>(ws.COLUMS) * ws.ROWS)) return 0;
    // A single NaN or infinity discards the whole stored field, so a diverged result is not
    // carried on.
    if (ws.Computed == 1 && AllFinite(ws)) return 1;
    const std::vector<std::int32_t> owners = SectionOwners(ws);
    for (std::size_t node = 0; node < owners.size(); ++node) {
        ws.TField1[node] = owners[node] != CellMesh::kOutside ? 0.0f : kOutsideTemperature;
    }
    return 1;
}

}  // namespace korvi
