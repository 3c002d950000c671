/*
 * Marks a rectangle in a draw pass of its own, outside any edit, so the caller has to repaint to
 * remove the mark.
 */
#include "editing/EditContext.h"

#include "model/RectDrawing.h"

namespace korvi {

void EditContext::MarkRectangle(int i) const {
    if (!MarkWindow || !View) return;
    Canvas& dc = MarkWindow->BeginDraw();
    HighlightRectangle(Section.Rects, i, dc, *View, State.MaterialColours);
    MarkWindow->EndDraw();
}

}  // namespace korvi
