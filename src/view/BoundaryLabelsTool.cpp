/*
 * Turns a click into a rectangle index through the click context, then draws that rectangle's
 * labels at once or invalidates their boxes; a click that hits nothing changes nothing.
 */
#include "view/BoundaryLabelsTool.h"

#include "model/RectDrawing.h"

namespace korvi {

void BoundaryLabelsTool::Press(PixelPoint p) {
    const int i = context_.FirstHit(p);
    if (i < 0) return;
    context_.DrawNow([&](Canvas& dc) { DrawBoundaryLabels(context_.Table(), i, dc, context_.Geometry()); });
}

void BoundaryLabelsTool::RightPress(PixelPoint p) {
    const int i = context_.FirstHit(p);
    if (i < 0) return;
    for (int side = 0; side < 4; ++side) {
        // A side for which LabelBox returns no value is skipped.
        if (const auto box = context_.Table().LabelBox(i, side, context_.Geometry())) {
            context_.Win().InvalidateRect(*box, true);
        }
    }
}

}  // namespace korvi
