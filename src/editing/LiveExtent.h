#pragma once

#include "model/Rect.h"

namespace korvi {

/// The box around the live rectangles: the least X1 and Y1, the largest X2 and Y2. Without a
/// live rectangle it is the empty box from +100000 to −100000 mm.
struct LiveExtent {
    float XMin = 100000.0f, XMax = -100000.0f;
    float YMin = 100000.0f, YMax = -100000.0f;
};

LiveExtent LiveExtentOf(const Rect& table);

}  // namespace korvi
