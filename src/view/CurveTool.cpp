/*
 * Draws and erases the curves of both curve modes through the functions given at construction.
 * Both actions choose the rectangle and side in the same way, so a right press near the same side
 * finds the curve drawn there.
 */
#include "view/CurveTool.h"

#include "view/RectPicking.h"

namespace korvi {

void CurveTool::Draw(PixelPoint p, int withTexts) {
    const int i = context_.FirstHit(p);
    if (i < 0) return;
    const int side = NearestSide(context_.Table(), i, p, context_.Geometry());
    const AutoMeshResult* automatic = context_.Document().AutomaticResult();
    context_.DrawNow(
        [&](Canvas& dc) { draw_(context_.Workspace(), dc, context_.Geometry(), i, side, withTexts, automatic); });
}

void CurveTool::RightPress(PixelPoint p) {
    const int i = context_.FirstHit(p);
    if (i < 0) return;
    const Rect& table = context_.Table();
    const int side = NearestSide(table, i, p, context_.Geometry());
    if (const auto box = (table.*box_)(i, side, context_.Geometry())) context_.Win().InvalidateRect(*box, true);
    // The mesh lines have a box of their own, invalidated even when the curve itself has none.
    const auto mesh = CurveMeshBox(kind_, context_.Workspace(), context_.Document().AutomaticResult(),
                                   context_.Geometry(), i, side);
    if (mesh) context_.Win().InvalidateRect(*mesh, true);
}

}  // namespace korvi
