/*
 * Supplies the tools with the hit test and the context for an edit.
 */
#include "view/ClickContext.h"

#include "view/RectPicking.h"

namespace korvi {

EditContext ClickContext::Editing() const {
    const EditContext doc = document_.Editing();
    // The document's own section, state and callbacks are kept; only services, window and geometry
    // are the view's.
    return EditContext{doc.Section, doc.State, ui_, doc.BeginEdit, doc.RepaintAll, &window_, &geometry_};
}

int ClickContext::FirstHit(PixelPoint p) const { return FirstRectHit(Table(), p, geometry_); }

}  // namespace korvi
