/*
 * Passes the first rectangle under the click to ChangeMaterial; a miss (−1) does nothing.
 */
#include "view/ChangeMaterialTool.h"

#include "editing/RectEditing.h"

namespace korvi {

void ChangeMaterialTool::RightDoubleClick(PixelPoint p) {
    const int i = context_.FirstHit(p);
    if (i >= 0) ChangeMaterial(context_.Editing(), i);
}

}  // namespace korvi
