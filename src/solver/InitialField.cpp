#include "solver/InitialField.h"

#include <algorithm>
#include <cmath>

#include "solver/CapacityChecks.h"
#include "solver/NodeOwner.h"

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
    if (ws.Computed == 1 && AllFinite(ws)) return 1;
    for (int col = 0; col < ws.COLUMS; ++col) {
        for (int row = 0; row < ws.ROWS; ++row) {
            const bool inside = NodeOwner(ws.Rects, ws.XX[static_cast<std::size_t>(col)],
                                          ws.YY[static_cast<std::size_t>(row)]) >= 0;
            ws.TField1[static_cast<std::size_t>(col * ws.ROWS + row)] = inside ? 0.0f : kOutsideTemperature;
        }
    }
    return 1;
}

}  // namespace korvi
