/*
 * Tests for overlap and tells new overlaps from old ones by comparing the same slot numbers in
 * both tables, so an edit must not renumber slots in between.
 */
#include "editing/RectOverlap.h"

namespace korvi {

bool Overlap(const RectItem& a, const RectItem& b) {
    // Strict on purpose: X 0 to 10 and 10 to 20 fail at 10 < 10.
    return a.X1 < b.X2 && b.X1 < a.X2 && a.Y1 < b.Y2 && b.Y1 < a.Y2;
}

int NewOverlapWith(const Rect& before, const Rect& after, int i) {
    const RectItem& r = after.Item(i);
    for (int j = 0; j < after.Count; ++j) {
        if (j == i || !after.IsLive(j) || !Overlap(r, after.Item(j))) continue;
        const bool heldBoth = i < before.Count && j < before.Count && before.IsLive(i) && before.IsLive(j);
        if (heldBoth && Overlap(before.Item(i), before.Item(j))) continue;
        return j;
    }
    return -1;
}

}  // namespace korvi
