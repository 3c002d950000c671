// Zooming of CKorviView: a step along the zoom ladder keeps the world point at the window
// centre where it was, then keeps the window on the world.

#include <algorithm>

#include "model/ViewReadouts.h"
#include "view/CKorviView.h"
#include "view/ViewCommandIds.h"
#include "view/ZoomLadder.h"

namespace korvi {

void CKorviView::OnZoomIn() { ZoomTo(ZoomInScale(geometry_.Scale)); }

void CKorviView::OnZoomOut() { ZoomTo(ZoomOutScale(geometry_.Scale)); }

CommandState CKorviView::OnUpdateZoomIn() const { return {CanZoomIn(geometry_.Scale), false}; }

CommandState CKorviView::OnUpdateZoomOut() const { return {CanZoomOut(geometry_.Scale), false}; }

bool CKorviView::HasHandler(int id) const {
    return id == ID_ZOOM_IN || id == ID_ZOOM_OUT || id == ID_FIND_RECT || id == ID_POINT_OUTPUT;
}

bool CKorviView::OnCommand(int id) {
    switch (id) {
        case ID_ZOOM_IN: OnZoomIn(); return true;
        case ID_ZOOM_OUT: OnZoomOut(); return true;
        case ID_FIND_RECT: OnFindRect(); return true;
        case ID_POINT_OUTPUT: OnPointOutput(); return true;
        default: return false;
    }
}

CommandState CKorviView::UpdateCommand(int id) const {
    switch (id) {
        case ID_ZOOM_IN: return OnUpdateZoomIn();
        case ID_ZOOM_OUT: return OnUpdateZoomOut();
        case ID_FIND_RECT: return OnUpdateFindRect();
        case ID_POINT_OUTPUT: return OnUpdatePointOutput();
        default: return {};
    }
}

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
