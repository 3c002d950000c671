/*
 * Keeps a window's drawings in memory and logs its invalidations, painting erased areas white
 * straight into the canvas's pixels.
 */
#include "platform/headless/HeadlessWindow.h"

#include <algorithm>

namespace korvi {

Canvas& HeadlessWindow::BeginDraw() {
    canvas_.ResetState();
    return canvas_;
}

void HeadlessWindow::Invalidate(bool erase) { InvalidateRect(ClientRect(), erase); }

void HeadlessWindow::InvalidateRect(const PixelRect& area, bool erase) {
    invalidations_.push_back({area, erase});
    if (!erase) return;
    const int left = std::max(area.left, 0);
    const int top = std::max(area.top, 0);
    const int right = std::min(area.right, canvas_.Width());
    const int bottom = std::min(area.bottom, canvas_.Height());
    // std::fill needs an ordered range, so an area wholly beside the canvas must stop here; an
    // empty height merely skips the loop.
    if (left >= right) return;
    for (int y = top; y < bottom; ++y) {
        const auto row = canvas_.Pixels().begin() + static_cast<long long>(y) * canvas_.Width();
        std::fill(row + left, row + right, kWhite);
    }
}

}  // namespace korvi
