/*
 * Turns a client pixel into a slot, a side or a snapped point, with IsHit as the one hit test the
 * loops share.
 */
#include "view/RectPicking.h"

#include <cstdlib>

#include "model/RectCorners.h"

namespace korvi {

bool IsHit(const Rect& table, int i, PixelPoint p, const ViewGeometry& view) {
    return table.IsLive(i) && table.HitTest(i, p.x, p.y, view) == 1;
}

int FirstRectHit(const Rect& table, PixelPoint p, const ViewGeometry& view) {
    for (int i = 0; i < table.Count; ++i) {
        if (IsHit(table, i, p, view)) return i;
    }
    return -1;
}

int NearestSide(const Rect& table, int i, PixelPoint p, const ViewGeometry& view) {
    const RectItem& r = table.Item(i);
    const float x = view.ClientToWorldX(p.x);
    const float y = view.ClientToWorldY(p.y);
    const float distances[4] = {x - r.X1, y - r.Y1, r.X2 - x, r.Y2 - y};
    int side = 0;
    // The strict comparison keeps the side found first on a tie: distances {2, 5, 1, 1} go from
    // left to right (2), and top (3) with its equal 1 does not replace it.
    for (const int candidate : {2, 1, 3}) {
        if (distances[candidate] < distances[side]) side = candidate;
    }
    return side;
}

PixelPoint SnapToCorners(const Rect& table, PixelPoint p, const ViewGeometry& view) {
    for (int i = 0; i < table.Count; ++i) {
        if (!IsHit(table, i, p, view)) continue;
        const RectCorners c = TruncatedCorners(table.Item(i), view);
        // With L = 10 and R = 20, x = 15 is 5 from both and goes to L, while 16 goes to R.
        p.x = std::abs(p.x - c.R) < std::abs(p.x - c.L) ? c.R : c.L;
        p.y = std::abs(p.y - c.T) < std::abs(p.y - c.B) ? c.T : c.B;
    }
    return p;
}

}  // namespace korvi
