#pragma once

#include "view/ClickContext.h"
#include "view/ViewTool.h"

namespace korvi {

/// The isotherm mode: a left press draws the isotherm through the clicked point and stores its
/// temperature among the isotherm levels, while fewer than kMaxIsotherms are stored. A point
/// outside every rectangle draws and stores nothing.
class IsothermTool : public ViewTool {
public:
    /// The context outlives the tool.
    explicit IsothermTool(const ClickContext& context) : context_(context) {}

    void Press(PixelPoint p) override;

private:
    const ClickContext& context_;
};

}  // namespace korvi
