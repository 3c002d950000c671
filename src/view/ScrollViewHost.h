#pragma once

#include "view/PixelGeometry.h"

namespace korvi {

/// Which scroll bar an event comes from.
enum class ScrollBar { Horizontal, Vertical };

/// What the user did with a scroll bar. Each code has a horizontal and a vertical name for
/// the same action: back (left, up) and forward (right, down).
enum class ScrollCode {
    LineUp,
    LineLeft = LineUp,
    LineDown,
    LineRight = LineDown,
    PageUp,
    PageLeft = PageUp,
    PageDown,
    PageRight = PageDown,
    ThumbPosition,  // the thumb was released at a position
    ThumbTrack,     // the thumb is being dragged
    Top,
    LeftEnd = Top,
    Bottom,
    RightEnd = Bottom,
    EndScroll,  // the user let go of the scroll bar
};

/// The platform scroll view the view sits in. The view keeps its own record of what the
/// window shows and draws with it; the host only shows scroll bars and moves the window
/// content. The desktop program implements it with its scrolling widget, tests with a recorder.
class ScrollViewHost {
public:
    virtual ~ScrollViewHost() = default;

    /// Sets the scrollable size and the amounts a page and a line step move, in pixels.
    virtual void SetScrollSizes(PixelSize total, PixelSize page, PixelSize line) = 0;

    /// Puts the scroll bars at a position: the pixel of the scrollable area at the window's
    /// top-left corner.
    virtual void ScrollToPosition(int x, int y) = 0;

    /// The platform's own handling of a scroll event: moves the scroll bar and scrolls the
    /// window content by the same step the view has applied to its geometry.
    virtual void DefaultScroll(ScrollBar bar, ScrollCode code, int pos) = 0;

    /// The platform's standard print preparation (the print dialog); false when cancelled.
    virtual bool DoPreparePrinting() = 0;
};

}  // namespace korvi
