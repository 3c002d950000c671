#pragma once

#include "view/PixelGeometry.h"

namespace korvi {

/// What the mouse does in one mode of the view. CKorviView decides, message by message, which
/// mode's tool a mouse message goes to; a tool only acts on it. Positions are client pixels.
/// Every handler does nothing unless a tool overrides it.
class ViewTool {
public:
    virtual ~ViewTool() = default;

    /// The tool's mode has come on: the first mouse message that finds it on follows.
    virtual void Activate() {}
    /// The tool's mode has gone off; the tool gets no more messages until it comes on again.
    virtual void Deactivate() {}

    /// Left button pressed, released, and the double click that follows a press and release.
    virtual void Press(PixelPoint) {}
    virtual void Release(PixelPoint) {}
    virtual void DoubleClick(PixelPoint) {}
    /// The mouse moved, with or without a button held.
    virtual void Move(PixelPoint) {}
    /// Right button pressed, and its double click after a press and release.
    virtual void RightPress(PixelPoint) {}
    virtual void RightDoubleClick(PixelPoint) {}
};

}  // namespace korvi
