#pragma once

#include "editing/EditContext.h"
#include "view/ClickContext.h"
#include "view/ViewTool.h"

namespace korvi {

/// The copy modes (one rectangle, its row or its column): the rectangles hit by a left press
/// are offered in table order, each with the copy dialog of its mode; the first one confirmed
/// is copied and ends the click, Cancel offers the next.
class CopyTool : public ViewTool {
public:
    /// The copy of a click on slot i, which returns 1 when its dialog was confirmed.
    using CopyByClick = int (*)(const EditContext& ctx, int i);

    /// The context outlives the tool.
    CopyTool(const ClickContext& context, CopyByClick copy) : context_(context), copy_(copy) {}

    void Press(PixelPoint p) override;

private:
    const ClickContext& context_;
    CopyByClick copy_;
};

}  // namespace korvi
