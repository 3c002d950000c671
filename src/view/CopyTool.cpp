/*
 * Tries the rectangles under a click one after another until a copy is confirmed.
 */
#include "view/CopyTool.h"

#include "view/RectPicking.h"

namespace korvi {

void CopyTool::Press(PixelPoint p) {
    const Rect& table = context_.Table();
    for (int i = 0; i < table.Count; ++i) {
        // The hit test comes first, so no dialog opens for a rectangle beside the click.
        if (IsHit(table, i, p, context_.Geometry()) && copy_(context_.Editing(), i) == 1) return;
    }
}

}  // namespace korvi
