#pragma once

#include "view/ClickContext.h"
#include "view/ViewTool.h"

namespace korvi {

/// The temperature read-out: while it is on and no rubber band is dragged, status pane 1
/// shows the temperature of the field under the mouse, or of the calculation mesh while the
/// document keeps its result, and which of the two.
class PointTempTool : public ViewTool {
public:
    /// The context outlives the tool.
    explicit PointTempTool(const ClickContext& context) : context_(context) {}

    void Move(PixelPoint p) override;

private:
    const ClickContext& context_;
};

}  // namespace korvi
