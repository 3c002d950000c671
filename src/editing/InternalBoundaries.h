#pragma once

#include "model/Rect.h"

namespace korvi {

/// The kind text an internal side gets.
inline constexpr const char* kInternalKindText = "内  部边界";

/// Marks every side of a live rectangle that touches another live rectangle as an internal
/// boundary (Kind Internal, kInternalKindText), on both rectangles: the two sides lie on the
/// same line exactly and overlap along it over a length (a mere corner contact does not
/// count). A side touched over part of its length becomes internal as a whole; nothing else
/// of the rectangles changes and no side is ever set to another kind. Returns whether any
/// side's kind or kind text changed.
bool SetInternalBoundaries(Rect& table);

}  // namespace korvi
