// Zooming of CKorviView: a step along the zoom ladder keeps the world point at the window
// centre (or under the mouse) where it was, then keeps the window on the world; "全图显示"
// picks the scale that shows the whole section.

#include <algorithm>
#include <optional>

#include "model/ViewReadouts.h"
#include "view/CKorviView.h"
#include "view/ZoomLadder.h"

namespace korvi {
namespace {

/// The world extent (mm) of the live rectangles, none when there is no live rectangle.
struct Extent {
    float left, bottom, right, top;
};

std::optional<Extent> LiveExtent(const Rect& table) {
    std::optional<Extent> e;
    for (int i = 0; i < table.Count; ++i) {
        if (!table.IsLive(i)) continue;
        const RectItem& r = table.Item(i);
        const Extent own{std::min(r.X1, r.X2), std::min(r.Y1, r.Y2), std::max(r.X1, r.X2), std::max(r.Y1, r.Y2)};
        if (!e) {
            e = own;
        } else {
            e = Extent{std::min(e->left, own.left), std::min(e->bottom, own.bottom), std::max(e->right, own.right),
                       std::max(e->top, own.top)};
        }
    }
    return e;
}

}  // namespace

void CKorviView::OnZoomIn() { ZoomTo(ZoomInScale(geometry_.Scale)); }

void CKorviView::OnZoomOut() { ZoomTo(ZoomOutScale(geometry_.Scale)); }

CommandState CKorviView::OnUpdateZoomIn() const { return {CanZoomIn(geometry_.Scale), false}; }

CommandState CKorviView::OnUpdateZoomOut() const { return {CanZoomOut(geometry_.Scale), false}; }

void CKorviView::OnWheelZoom(bool in, PixelPoint p) {
    // The wheel stops where the commands stop.
    if (in ? !CanZoomIn(geometry_.Scale) : !CanZoomOut(geometry_.Scale)) return;
    ZoomTo(in ? ZoomInScale(geometry_.Scale) : ZoomOutScale(geometry_.Scale), p);
}

void CKorviView::OnZoomAll() {
    const std::optional<Extent> e = LiveExtent(document_.Section().Rects);
    if (!e) return;
    MeasureClient();
    const ViewGeometry& g = geometry_;
    const float scale = FittingScale(e->right - e->left, e->top - e->bottom, g.ClientWidth, g.ClientHeight);
    ApplyScale(scale);
    // The extent's centre at the window centre.
    const float cx = (e->left + e->right) / 2.0f / g.Scale;
    const float cy = (e->bottom + e->top) / 2.0f / g.Scale;
    PlaceWindow(TruncToPixel(cx - static_cast<float>(g.ClientWidth / 2)),
                TruncToPixel(cy + static_cast<float>(g.ClientHeight / 2)));
}

CommandState CKorviView::OnUpdateZoomAll() const {
    return {LiveExtent(document_.Section().Rects).has_value(), false};
}

void CKorviView::ApplyScale(float scale) {
    geometry_.ChangeScale(scale);
    ShowScaleReadout(geometry_, ui_);
    SetScrollSizesForScale();
    MeasureClient();
}

void CKorviView::ZoomTo(float scale, std::optional<PixelPoint> anchor) {
    ApplyScale(scale);
    const ViewGeometry& g = geometry_;
    // The world point at the anchor stays at the anchor.
    const PixelPoint a = anchor.value_or(PixelPoint{g.ClientWidth / 2, g.ClientHeight / 2});
    const float ratio = g.PrevScale / g.Scale;
    PlaceWindow(TruncToPixel(static_cast<float>(g.ViewLeft + a.x) * ratio - static_cast<float>(a.x)),
                TruncToPixel(static_cast<float>(g.ViewTop - a.y) * ratio + static_cast<float>(a.y)));
}

void CKorviView::PlaceWindow(int left, int top) {
    ViewGeometry& g = geometry_;
    // The left and top edge of the world stay out of the window; the right and bottom are
    // fitted by FitToWorld.
    g.ViewLeft = std::max(left, 0);
    g.ViewTop = std::min(top, TotalHeight);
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
