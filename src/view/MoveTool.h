#pragma once

#include "view/ClickContext.h"
#include "view/ViewTool.h"

namespace korvi {

/// The move mode: every rectangle hit by a left press, in table order, is marked and gets the
/// move dialog, so a click on an edge two rectangles share moves each of them in turn, the
/// lower slot first. The view repaints after each dialog.
class MoveTool : public ViewTool {
public:
    /// The context outlives the tool.
    explicit MoveTool(const ClickContext& context) : context_(context) {}

    void Press(PixelPoint p) override;

private:
    const ClickContext& context_;
};

}  // namespace korvi
