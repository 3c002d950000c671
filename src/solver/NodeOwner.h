#pragma once

#include "model/Rect.h"

namespace korvi {

/// The rectangle a point of the mesh belongs to: the first live record in table order that
/// contains (x, y), edges included; −1 when none does.
int NodeOwner(const Rect& table, float x, float y);

}  // namespace korvi
