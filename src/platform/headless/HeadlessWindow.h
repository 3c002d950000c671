#pragma once

#include <vector>

#include "platform/Canvas.h"
#include "platform/Window.h"

namespace korvi {

/// A Window without a screen, for tests and korvi-cli: the client area is a canvas of a chosen
/// size that keeps whatever is drawn on it; invalidations are recorded (erasing really clears
/// the area to white) and mouse capture is a flag.
class HeadlessWindow : public Window {
public:
    /// One call of Invalidate or InvalidateRect; Invalidate records the whole client area.
    struct Invalidation {
        PixelRect area;
        bool erase = true;
        bool operator==(const Invalidation&) const = default;
    };

    HeadlessWindow(int clientWidth, int clientHeight) : canvas_(clientWidth, clientHeight) {}

    /// Resets the canvas's drawing state (the pixels stay) and hands it out.
    Canvas& BeginDraw() override;
    void EndDraw() override { ++drawsEnded_; }
    void Invalidate(bool erase = true) override;
    void InvalidateRect(const PixelRect& area, bool erase = true) override;
    PixelRect ClientRect() const override { return {0, 0, canvas_.Width(), canvas_.Height()}; }
    void SetCapture() override { captured_ = true; }
    void ReleaseCapture() override { captured_ = false; }
    bool CancelRequested() override { return cancelRequested_; }

    /// The client area's pixels, for inspection (and for setting a text rasteriser).
    Canvas& Surface() { return canvas_; }
    const Canvas& Surface() const { return canvas_; }

    const std::vector<Invalidation>& Invalidations() const { return invalidations_; }
    void ClearInvalidations() { invalidations_.clear(); }
    bool HasCapture() const { return captured_; }
    int DrawsEnded() const { return drawsEnded_; }
    /// What CancelRequested answers from now on: the user's Esc, as a test gives it.
    void SetCancelRequested(bool requested) { cancelRequested_ = requested; }

private:
    Canvas canvas_;
    std::vector<Invalidation> invalidations_;
    bool captured_ = false;
    int drawsEnded_ = 0;
    bool cancelRequested_ = false;
};

}  // namespace korvi
