/*
 * Scans the rectangle table once to count live rectangles and cells, and once more for the
 * smallest and largest cell size, while LiveExtentOf supplies the bounding box.
 */
#include "editing/SectionTotals.h"

#include <algorithm>

#include "editing/LiveExtent.h"

namespace korvi {

SectionTotals CountSectionTotals(const Rect& table) {
    SectionTotals totals;
    for (int i = 0; i < table.Count; ++i) {
        if (!table.IsLive(i)) continue;
        const RectItem& r = table.Item(i);
        ++totals.Rectangles;
        // Widened before multiplying, so the product is formed in long rather than int.
        totals.Cells += static_cast<long>(r.NX) * static_cast<long>(r.NY);
    }
    return totals;
}

MeshStatistics ComputeMeshStatistics(const Rect& table) {
    MeshStatistics s;
    s.Totals = CountSectionTotals(table);
    for (int i = 0; i < table.Count; ++i) {
        if (!table.IsLive(i)) continue;
        const RectItem& r = table.Item(i);
        // A rectangle from X1 = 0 to X2 = 300 with NX = 30 gives dx = 10.
        const float dx = (r.X2 - r.X1) / static_cast<float>(r.NX);
        const float dy = (r.Y2 - r.Y1) / static_cast<float>(r.NY);
        s.DXMin = std::min(s.DXMin, dx);
        s.DXMax = std::max(s.DXMax, dx);
        s.DYMin = std::min(s.DYMin, dy);
        s.DYMax = std::max(s.DYMax, dy);
    }
    const LiveExtent box = LiveExtentOf(table);
    s.XMin = box.XMin;
    s.XMax = box.XMax;
    s.YMin = box.YMin;
    s.YMax = box.YMax;
    return s;
}

}  // namespace korvi
