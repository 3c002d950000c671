#include "editing/ShiftRange.h"

#include <cmath>

#include "platform/Format.h"
#include "solver/BoundaryCheck.h"

namespace korvi {
namespace {

/// Whether v is a finite coordinate within the range the calculation accepts.
bool InCoordinateRange(double v) { return std::isfinite(v) && std::fabs(v) <= kCoordinateLimit; }

}  // namespace

bool ShiftStaysInRange(const RectItem& r, double dx, double dy) {
    return InCoordinateRange(r.X1 + dx) && InCoordinateRange(r.X2 + dx) && InCoordinateRange(r.Y1 + dy) &&
           InCoordinateRange(r.Y2 + dy);
}

std::string OutOfRangeMessage() {
    return Format("移动后矩形的坐标将超出 ±%.0f mm 的范围，不能移动 ！", static_cast<double>(kCoordinateLimit));
}

}  // namespace korvi
