#pragma once

#include "view/ClickContext.h"
#include "view/ViewTool.h"

namespace korvi {

/// The change-material mode: a left click (or a right double click) on a rectangle gives the
/// first one hit another material through the material dialog.
class ChangeMaterialTool : public ViewTool {
public:
    /// The context outlives the tool.
    explicit ChangeMaterialTool(const ClickContext& context) : context_(context) {}

    void Press(PixelPoint p) override { RightDoubleClick(p); }
    void RightDoubleClick(PixelPoint p) override;

private:
    const ClickContext& context_;
};

}  // namespace korvi
