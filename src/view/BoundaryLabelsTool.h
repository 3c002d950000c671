#pragma once

#include "view/ClickContext.h"
#include "view/ViewTool.h"

namespace korvi {

/// The boundary-label mode: a left press writes the conditions of the first rectangle hit
/// beside its sides; a right press erases the label boxes of its sides at the next repaint.
class BoundaryLabelsTool : public ViewTool {
public:
    /// The context outlives the tool.
    explicit BoundaryLabelsTool(const ClickContext& context) : context_(context) {}

    void Press(PixelPoint p) override;
    void RightPress(PixelPoint p) override;

private:
    const ClickContext& context_;
};

}  // namespace korvi
