/*
 * Walks the slots in table order and tests each one only after the moves of lower slots have
 * returned.
 */
#include "view/MoveTool.h"

#include "editing/RectCopies.h"
#include "view/RectPicking.h"

namespace korvi {

void MoveTool::Press(PixelPoint p) {
    const Rect& table = context_.Table();
    for (int i = 0; i < table.Count; ++i) {
        if (IsHit(table, i, p, context_.Geometry())) MoveRectByClick(context_.Editing(), i);
    }
}

}  // namespace korvi
