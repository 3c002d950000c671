#pragma once

#include <cmath>

namespace korvi {

/// The largest magnitude a rectangle's coordinate may take, mm. Beyond it single-precision
/// coordinates lie too far apart for the finest cell the calculation allows.
inline constexpr float kCoordinateLimit = 100000.0f;

/// Whether v is a finite coordinate within ±kCoordinateLimit.
inline bool InCoordinateRange(double v) { return std::isfinite(v) && std::fabs(v) <= kCoordinateLimit; }

}  // namespace korvi
