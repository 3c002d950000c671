#pragma once

#include "solver/RecordPlace.h"
#include "solver/TempField.h"

namespace korvi {

/// Which side segments give the four corners of a record's sample grid: the point query takes
/// them from the top and bottom segments' end values, the colour map from the left and right.
enum class GridCorners { FromTopAndBottom, FromLeftAndRight };

/// Sample (a, b) of a record's (NX + 2) × (NY + 2) interpolation grid: the cell temperatures
/// inside (1 ≤ a ≤ NX, 1 ≤ b ≤ NY), the side segments' boundary values around them.
/// Column a = 0 lies at X1 and a = NX + 1 at X2; row b = 0 at Y2 and b = NY + 1 at Y1.
float RecordSample(const TempField& ws, const RecordPlace& place, int a, int b, GridCorners corners);

}  // namespace korvi
