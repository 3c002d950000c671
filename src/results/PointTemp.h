#pragma once

#include "model/ViewGeometry.h"
#include "solver/TempField.h"

namespace korvi {

/// What PointTemp returns for a point that lies in no live rectangle with a place in the
/// mesh. A field temperature of exactly −100 looks the same to the callers.
inline constexpr float kNoPointTemp = -100.0f;

/// The temperature at a client pixel: the pixel converted to world mm with the view
/// geometry, then PointTempAt.
float PointTemp(const TempField& ws, const ViewGeometry& view, int sx, int sy);

/// The temperature at a world point (mm), interpolated bilinearly in the first live placed
/// rectangle that contains it, between its cell-centre temperatures and, within half a cell
/// of its edges, its boundary values. kNoPointTemp outside the section's extent (XMin ..
/// YMax) and in notches. The value may be non-finite when a loaded field is: callers check it
/// before they turn it into a colour index or a pixel position.
float PointTempAt(const TempField& ws, float x, float y);

}  // namespace korvi
