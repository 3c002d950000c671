/*
 * Turns each mouse position into world coordinates and shows them as whole numbers in two status
 * panes.
 */
#include "view/MouseReadoutTool.h"

#include "model/ViewReadouts.h"
#include "platform/Format.h"

namespace korvi {

void MouseReadoutTool::Move(PixelPoint p) {
    ui_.SetStatusPane(kMouseXPane, Format("X = %d", TruncToPixel(geometry_.ClientToWorldX(p.x))));
    ui_.SetStatusPane(kMouseYPane, Format("Y = %d", TruncToPixel(geometry_.ClientToWorldY(p.y))));
}

}  // namespace korvi
