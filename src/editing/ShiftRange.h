#pragma once

#include <string>

#include "model/Rect.h"

namespace korvi {

/// Whether a rectangle shifted by (dx, dy) mm keeps every coordinate finite and within
/// ±kCoordinateLimit, the range the calculation accepts.
bool ShiftStaysInRange(const RectItem& r, double dx, double dy);

/// The message for a shift that would take a coordinate out of range.
std::string OutOfRangeMessage();

}  // namespace korvi
