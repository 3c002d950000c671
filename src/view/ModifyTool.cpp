/*
 * Left and right presses share this path; only propagation_ separates the two modify modes.
 */
#include "view/ModifyTool.h"

namespace korvi {

void ModifyTool::Modify(PixelPoint p) {
    const int i = context_.FirstHit(p);
    if (i >= 0) ModifyRect(context_.Editing(), i, propagation_);
}

}  // namespace korvi
