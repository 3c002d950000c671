/*
 * Takes minima from X1 and Y1 alone and maxima from X2 and Y2 alone, so it relies on X1 <= X2 and
 * Y1 <= Y2.
 */
#include "editing/LiveExtent.h"

#include <algorithm>

namespace korvi {

LiveExtent LiveExtentOf(const Rect& table) {
    LiveExtent e;
    for (int i = 0; i < table.Count; ++i) {
        if (!table.IsLive(i)) continue;
        const RectItem& r = table.Item(i);
        e.XMin = std::min(e.XMin, r.X1);
        e.XMax = std::max(e.XMax, r.X2);
        e.YMin = std::min(e.YMin, r.Y1);
        e.YMax = std::max(e.YMax, r.Y2);
    }
    return e;
}

}  // namespace korvi
