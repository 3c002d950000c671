// Scrolling of CKorviView: each scroll-bar event moves the view's origin by the line or page
// step, within the world at the current scale.

#include <algorithm>

#include "model/ViewReadouts.h"
#include "view/CKorviView.h"

namespace korvi {

void CKorviView::OnHScroll(ScrollCode code, int pos) {
    ApplyHScroll(code, pos);
    AfterScroll(ScrollBar::Horizontal, code, pos);
}

void CKorviView::OnVScroll(ScrollCode code, int pos) {
    ApplyVScroll(code, pos);
    AfterScroll(ScrollBar::Vertical, code, pos);
}

// Runs after the origin has moved, so the corner read-out shows the new position. The mouse
// read-out is cleared because another world point may now lie under a resting pointer.
void CKorviView::AfterScroll(ScrollBar bar, ScrollCode code, int pos) {
    host_.DefaultScroll(bar, code, pos);
    ShowCornerReadout();
    ClearMouseReadout(ui_);
}

// Each case moves ViewLeft, ViewRight and ScrollX together. One edge is moved and clamped, and the
// other is derived from it, so the window keeps its width of ClientWidth.
void CKorviView::ApplyHScroll(ScrollCode code, int pos) {
    ViewGeometry& g = geometry_;
    // Clamps at the world's left edge: from ViewLeft 3 a line step of 5 gives 0, not -2.
    const auto back = [&](int step) {
        g.ViewLeft = std::max(g.ViewLeft - step, 0);
        g.ViewRight = g.ViewLeft + g.ClientWidth;
        ScrollX = std::max(ScrollX - step, 0);
    };
    const auto forward = [&](int step) {
        g.ViewRight = std::min(g.ViewRight + step, TotalWidth);
        g.ViewLeft = g.ViewRight - g.ClientWidth;
        ScrollX = std::min(ScrollX + step, MaxScrollX);
    };
    switch (code) {
        case ScrollCode::LineLeft: back(LineStep.cx); break;
        case ScrollCode::LineRight: forward(LineStep.cx); break;
        case ScrollCode::PageLeft: back(PageStep.cx); break;
        case ScrollCode::PageRight: forward(PageStep.cx); break;
        case ScrollCode::ThumbPosition:
            // The shift is relative to the old ScrollX, so ScrollX may take the new value only
            // afterwards.
            g.ViewRight += pos - ScrollX;
            g.ViewLeft = g.ViewRight - g.ClientWidth;
            ScrollX = pos;
            window_.Invalidate(true);
            break;
        case ScrollCode::LeftEnd:
            g.ViewLeft = 0;
            g.ViewRight = g.ClientWidth;
            ScrollX = 0;
            break;
        case ScrollCode::RightEnd:
            g.ViewRight = TotalWidth;
            g.ViewLeft = TotalWidth - g.ClientWidth;
            ScrollX = MaxScrollX;
            break;
        // While the thumb is dragged the host moves the content; the geometry waits for the release.
        case ScrollCode::ThumbTrack:
        case ScrollCode::EndScroll: break;
    }
}

// World y grows upwards while the scroll position grows downwards, so ViewTop and ScrollY change
// in opposite directions and their sum stays TotalHeight. With TotalHeight 5000, ClientHeight 600
// and the view at the bottom, PageUp takes ViewTop from 600 to 650 and ScrollY from 4400 to 4350.
void CKorviView::ApplyVScroll(ScrollCode code, int pos) {
    ViewGeometry& g = geometry_;
    const auto back = [&](int step) {
        g.ViewTop = std::min(g.ViewTop + step, TotalHeight);
        g.ViewBottom = g.ViewTop - g.ClientHeight;
        ScrollY = std::max(ScrollY - step, 0);
    };
    const auto forward = [&](int step) {
        // Going down, the bottom edge meets the world's limit at 0 first, so it is the one clamped
        // and the top follows from it.
        g.ViewBottom = std::max(g.ViewBottom - step, 0);
        g.ViewTop = g.ViewBottom + g.ClientHeight;
        ScrollY = std::min(ScrollY + step, MaxScrollY);
    };
    switch (code) {
        case ScrollCode::LineUp: back(LineStep.cy); break;
        case ScrollCode::LineDown: forward(LineStep.cy); break;
        case ScrollCode::PageUp: back(PageStep.cy); break;
        case ScrollCode::PageDown: forward(PageStep.cy); break;
        case ScrollCode::ThumbPosition:
            // The operands are reversed from the horizontal case: a thumb moved from 4400 up to
            // 4000 raises ViewTop by 400.
            g.ViewTop += ScrollY - pos;
            g.ViewBottom = g.ViewTop - g.ClientHeight;
            ScrollY = pos;
            window_.Invalidate(true);
            break;
        case ScrollCode::Top:
            g.ViewTop = TotalHeight;
            g.ViewBottom = TotalHeight - g.ClientHeight;
            ScrollY = 0;
            break;
        case ScrollCode::Bottom:
            g.ViewBottom = 0;
            g.ViewTop = g.ClientHeight;
            ScrollY = MaxScrollY;
            break;
        // Tracking leaves ScrollY untouched, so the ThumbPosition that follows still measures the
        // whole drag from where it began.
        case ScrollCode::ThumbTrack:
        case ScrollCode::EndScroll: break;
    }
}

}  // namespace korvi
