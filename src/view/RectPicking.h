#pragma once

#include "model/Rect.h"
#include "model/ViewGeometry.h"
#include "view/PixelGeometry.h"

namespace korvi {

// Which rectangle, side or corner a click at a client pixel means. Slots are examined in
// table order; a rectangle is hit when it is live and the pixel lies on or inside it.

/// Whether slot i is live and hit by p.
bool IsHit(const Rect& table, int i, PixelPoint p, const ViewGeometry& view);

/// The lowest slot hit by p, or −1.
int FirstRectHit(const Rect& table, PixelPoint p, const ViewGeometry& view);

/// The side (0 left, 1 bottom, 2 right, 3 top) of slot i nearest to p, by the world distances
/// to its four edges in single precision. Ties go to left, then right, then bottom.
int NearestSide(const Rect& table, int i, PixelPoint p, const ViewGeometry& view);

/// A click of the draw gesture snapped to the corners of the rectangles it lies in: for each
/// slot hit, in table order, x goes to the nearer of the truncated columns L and R (L when
/// half-way) and y to the nearer of the rows T and B (B when half-way); each later slot is
/// tested with the point as snapped so far. A point in no rectangle stays.
PixelPoint SnapToCorners(const Rect& table, PixelPoint p, const ViewGeometry& view);

}  // namespace korvi
