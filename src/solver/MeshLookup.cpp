/*
 * Finds mesh lines by a linear scan, so the lower index wins when two lines lie within the
 * tolerance.
 */
#include "solver/MeshLookup.h"

#include <cmath>

namespace korvi {
namespace {

constexpr double kLookupTolerance = 0.1;  // mm

int FindLine(const float* lines, int count, float value) {
    for (int i = 0; i < count; ++i) {
        // Compared in double, so the difference is not rounded to float first.
        if (std::fabs(static_cast<double>(lines[i]) - static_cast<double>(value)) <= kLookupTolerance) return i;
    }
    return -1;
}

}  // namespace

int FindMeshColumn(const TempField& ws, float x) { return FindLine(ws.XX.data(), ws.COLUMS, x); }

int FindMeshRow(const TempField& ws, float y) { return FindLine(ws.YY.data(), ws.ROWS, y); }

}  // namespace korvi
