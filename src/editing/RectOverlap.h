#pragma once

#include "model/Rect.h"

namespace korvi {

/// Whether the interiors of two rectangles overlap; rectangles that only share an edge or a
/// corner, as neighbours do, do not.
bool Overlap(const RectItem& a, const RectItem& b);

/// The first live rectangle of after, other than i, that overlaps rectangle i of after while
/// the two did not overlap in before (a slot before does not hold overlapped nothing); −1 when
/// there is none. An edit that makes an overlap is refused with it, one that leaves an old
/// overlap as it was is not.
int NewOverlapWith(const Rect& before, const Rect& after, int i);

}  // namespace korvi
