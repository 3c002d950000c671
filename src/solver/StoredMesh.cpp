#include "solver/StoredMesh.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "solver/Capacities.h"

namespace korvi {
namespace {

constexpr double kNodeMatch = 0.1;  // mm

/// The used entry nearest to v among those within 0.1 mm of it (the first of equally near
/// ones); a count beyond the array is cut to it. Where cells are finer than the match
/// distance several lines lie within it, and only the nearest is the cell's own.
template <std::size_t N>
std::optional<int> NearestEntry(const std::array<float, N>& lines, int used, float v) {
    const int count = std::min(used, static_cast<int>(N));
    std::optional<int> nearest;
    double nearestDistance = 0;
    for (int i = 0; i < count; ++i) {
        const double distance = std::fabs(double{lines[static_cast<std::size_t>(i)]} - double{v});
        if (distance <= kNodeMatch && (!nearest || distance < nearestDistance)) {
            nearest = i;
            nearestDistance = distance;
        }
    }
    return nearest;
}

}  // namespace

bool HasUsableMesh(const TempField& ws) {
    return ws.COLUMS >= 1 && ws.COLUMS <= kMaxColumns && ws.ROWS >= 1 && ws.ROWS <= kMaxRows &&
           std::int64_t{ws.COLUMS} * ws.ROWS <= kMaxNodes;
}

std::optional<int> NearestColumn(const TempField& ws, float x) { return NearestEntry(ws.XX, ws.COLUMS, x); }

std::optional<int> NearestRow(const TempField& ws, float y) { return NearestEntry(ws.YY, ws.ROWS, y); }

}  // namespace korvi
