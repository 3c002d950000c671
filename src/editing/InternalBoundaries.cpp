/*
 * Compares the live rectangles pair by pair and turns both touching sides internal. Each pair
 * comes up twice with the roles swapped; the second visit finds the sides already set and reports
 * no change. The result tells the caller whether anything was really altered, so a repeated run
 * over the same table returns false.
 */
#include "editing/InternalBoundaries.h"

#include <string>

#include "model/BoundaryKind.h"
#include "model/GbkText.h"

namespace korvi {
namespace {

/// Makes one side internal; returns whether that changed it.
bool MakeInternal(RectItem& r, int side, const std::string& gbkText) {
    // Compared before the two writes below, which would otherwise hide the difference. A side that
    // is already Internal but carries another text counts as changed.
    const bool changed =
        r.Kind[side] != Internal || FieldBytes(r.KindText[side], kKindTextBytes) != std::string_view(gbkText);
    r.Kind[side] = Internal;
    StoreField(r.KindText[side], kKindTextBytes, gbkText);
    return changed;
}

// Strict comparisons leave out corner contact: with Y 0 to 5 against 5 to 8, 0 < 8 holds but 5 > 5
// does not.
bool OverlapInY(const RectItem& k, const RectItem& j) { return k.Y1 < j.Y2 && k.Y2 > j.Y1; }
bool OverlapInX(const RectItem& k, const RectItem& j) { return k.X1 < j.X2 && k.X2 > j.X1; }

}  // namespace

bool SetInternalBoundaries(Rect& table) {
    const std::string gbkText = Utf8ToGbk(kInternalKindText);
    bool changed = false;
    for (int jn = 0; jn < table.Count; ++jn) {
        if (!table.IsLive(jn)) continue;
        for (int kn = 0; kn < table.Count; ++kn) {
            if (kn == jn || !table.IsLive(kn)) continue;
            RectItem& j = table.Item(jn);
            RectItem& k = table.Item(kn);
            const struct {
                bool touches;
                int kSide, jSide;
            } tests[] = {
                {k.X2 == j.X1 && OverlapInY(k, j), Right, Left},  // k left of j
                {k.Y2 == j.Y1 && OverlapInX(k, j), Top, Bottom},  // k below j
                {k.X1 == j.X2 && OverlapInY(k, j), Left, Right},  // k right of j
                {k.Y1 == j.Y2 && OverlapInX(k, j), Bottom, Top},  // k above j
            };
            for (const auto& t : tests) {
                if (!t.touches) continue;
                // The operator |= makes the call even when changed is already true; a
                // short-circuit || would leave later sides unset.
                changed |= MakeInternal(k, t.kSide, gbkText);
                changed |= MakeInternal(j, t.jSide, gbkText);
            }
        }
    }
    return changed;
}

}  // namespace korvi
