/*
 * Compares the live rectangles pairwise by testing four probe points of one against the area of
 * the other, stopping at the first hit.
 */
#include "solver/GeometricCheck.h"

#include <array>

#include "platform/Format.h"

namespace korvi {
namespace {

// Keeps rectangles that only share an edge apart: for 0..10 beside 10..20 the right probes lie at
// 9.8, outside the neighbour.
constexpr float kProbeInset = 0.2f;  // mm

struct Point {
    float x, y;
};

}  // namespace

int GeometricCheck(const TempField& ws, UiServices& ui) {
    const Rect& table = ws.Rects;
    for (int s = 0; s < table.Count; ++s) {
        if (!table.IsLive(s)) continue;
        const RectItem& r = table.Item(s);
        const std::array<Point, 4> probes{{{r.X1 + kProbeInset, r.Y1 + kProbeInset},
                                           {r.X1 + kProbeInset, r.Y2 - kProbeInset},
                                           {r.X2 - kProbeInset, r.Y1 + kProbeInset},
                                           {r.X2 - kProbeInset, r.Y2 - kProbeInset}}};
        // Starting at s + 1 visits each pair once and keeps a rectangle from being tested against
        // itself.
        for (int j = s + 1; j < table.Count; ++j) {
            if (!table.IsLive(j)) continue;
            for (const Point& p : probes) {
                if (table.Contains(j, p.x, p.y)) {
                    ui.MessageBox(Format("第 %d 个矩形与第 %d 个矩形有交叉 !", s, j));
                    return 0;
                }
            }
        }
    }
    return 1;
}

}  // namespace korvi
