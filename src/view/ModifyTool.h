#pragma once

#include "editing/RectEditing.h"
#include "view/ClickContext.h"
#include "view/ViewTool.h"

namespace korvi {

/// The attribute dialog of a click on a rectangle: the left press of the modify mode, with
/// the material and the changed sides carried on (ByNameAndOutline), and the right press no
/// display mode takes, in every edit mode, which carries nothing on. The first rectangle hit
/// is edited; a click beside every rectangle does nothing.
class ModifyTool : public ViewTool {
public:
    /// The context outlives the tool.
    ModifyTool(const ClickContext& context, Propagation propagation) : context_(context), propagation_(propagation) {}

    void Press(PixelPoint p) override { Modify(p); }
    void RightPress(PixelPoint p) override { Modify(p); }

private:
    void Modify(PixelPoint p);

    const ClickContext& context_;
    Propagation propagation_;
};

}  // namespace korvi
