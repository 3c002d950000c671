#include "model/ViewGeometry.h"

#include <cmath>
#include <limits>

namespace korvi {

int TruncToPixel(float v) {
    // A stored coordinate may be huge or not a number; a pixel position must stay defined.
    if (std::isnan(v)) return 0;
    constexpr float kMax = 2.0e9f;
    if (v >= kMax) return static_cast<int>(kMax);
    if (v <= -kMax) return -static_cast<int>(kMax);
    return static_cast<int>(v);
}

int NearestPixel(float v) { return TruncToPixel(v + 0.5f); }

}  // namespace korvi
