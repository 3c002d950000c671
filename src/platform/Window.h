#pragma once

#include "platform/PixelRect.h"

namespace korvi {

class Canvas;

/// The view's window as the program's logic sees it: a surface to draw on now, invalidation
/// (the next repaint redraws the area), its client rectangle and mouse capture.
class Window {
public:
    virtual ~Window() = default;

    /// A canvas that draws straight onto the window; what is drawn stays until the next repaint.
    /// Each call hands out a freshly reset drawing state (default pen, brush, colours, origin).
    virtual Canvas& BeginDraw() = 0;

    /// Ends drawing started by BeginDraw and brings what was drawn to the screen.
    virtual void EndDraw() = 0;

    /// Brings what has been drawn since BeginDraw to the screen now, while drawing goes on
    /// (a long calculation shows its progress this way), without handing user input to the
    /// program.
    virtual void Flush() {}

    /// Asked while drawing goes on (a long calculation, every 100 counts): true when the user
    /// has pressed Esc since drawing began. Every other input stays held back until drawing
    /// ends, as it does while Flush runs.
    virtual bool CancelRequested() { return false; }

    /// Marks the whole client area for repainting; erase clears it to white first.
    virtual void Invalidate(bool erase = true) = 0;

    /// Marks part of the client area for repainting.
    virtual void InvalidateRect(const PixelRect& area, bool erase = true) = 0;

    virtual PixelRect ClientRect() const = 0;

    virtual void SetCapture() = 0;
    virtual void ReleaseCapture() = 0;
};

}  // namespace korvi
