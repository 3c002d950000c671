// Zooming of CKorviView: a step along the zoom ladder keeps the world point at the window
// centre where it was, then keeps the window on the world.

#include <algorithm>

#include "model/ViewReadouts.h"
#include "view/CKorviView.h"
#include "view/ZoomLadder.h"

namespace korvi {

void CKorviView::OnZoomIn() { ZoomTo(ZoomInScale(geometry_.Scale)); }

void CKorviView::OnZoomOut() { ZoomTo(ZoomOutScale(geometry_.Scale)); }

CommandState CKorviView::OnUpdateZoomIn() const { return {CanZoomIn(geometry_.Scale), false}; }

CommandState CKorviView::OnUpdateZoomOut() const { return {CanZoomOut(geometry_.Scale), false}; }

void CKorviView::ZoomTo(float scale) {
    ViewGeometry& g = geometry_;
    g.ChangeScale(scale);
    ShowScaleReadout(g, ui_);
    SetScrollSizesForScale();
    MeasureClient();

    // The world point at the window centre stays at the centre.
    const int hw = g.ClientWidth / 2;
    const int hh = g.ClientHeight / 2;
    g.ViewLeft = TruncToPixel(static_cast<float>(g.ViewLeft + hw) * g.PrevScale / g.Scale - static_cast<float>(hw));
    g.ViewTop = TruncToPixel(static_cast<float>(g.ViewTop - hh) * g.PrevScale / g.Scale + static_cast<float>(hh));
    if (g.PrevScale < g.Scale) {
        // Shrinking may pull the left or top edge of the world into the window.
        g.ViewLeft = std::max(g.ViewLeft, 0);
        g.ViewTop = std::min(g.ViewTop, TotalHeight);
    }
    g.ViewRight = g.ViewLeft + g.ClientWidth;
    g.ViewBottom = g.ViewTop - g.ClientHeight;
    FitToWorld();

    host_.ScrollToPosition(g.ViewLeft, TotalHeight - g.ViewTop);
    window_.Invalidate(true);
}

void CKorviView::FitToWorld() {
    // The right and the bottom edge are fitted independently: past both, past one, or neither.
    ViewGeometry& g = geometry_;
    if (g.ViewRight > TotalWidth) {
        g.ViewRight = TotalWidth;
        g.ViewLeft = TotalWidth - g.ClientWidth;
    }
    if (g.ViewBottom < 0) {
        g.ViewBottom = 0;
        g.ViewTop = g.ClientHeight;
    }
    // The scroll positions are where the bars go: the window's place in the world. Carrying
    // the old positions over to the new scale instead would leave them apart from the window
    // (the centre is kept, not the corner), and a thumb dragged to an end would stop short.
    ScrollX = g.ViewLeft;
    ScrollY = TotalHeight - g.ViewTop;
}

}  // namespace korvi
