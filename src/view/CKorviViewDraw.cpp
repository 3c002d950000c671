// The repaint of CKorviView: what the window or the printed page shows, in drawing order.

#include "model/RectDrawing.h"
#include "results/ResultLayers.h"
#include "view/CKorviView.h"

namespace korvi {

void CKorviView::OnDraw(Canvas& dc) {
    // Drawing converts with the view geometry, never through a scroll offset. On paper the
    // window's bottom edge lands 50 device pixels above the bottom of the page.
    if (Printing == 1) {
        dc.SetViewportOrigin(0, PageHeight - ClientRect.bottom - 50);
    } else {
        dc.SetViewportOrigin(0, 0);
    }
    if (geometry_.GeometryDirty == 1) RecomputeGeometry();
    if (Printing == 1) {
        DrawPage(dc);
    } else {
        DrawScreen(dc);
    }
    ShowCornerReadout();
}

void CKorviView::DrawScreen(Canvas& dc) {
    // The map stands in for the hatched section. It is set pixel by pixel and takes a while
    // at small scales.
    const TempField& w = document_.Workspace();
    const ResultLayers layers = ScreenLayers(w);
    if (layers.colourMap) {
        ui_.SetCursor(CursorShape::Wait);
    } else {
        DrawAllRectangles(document_.Section().Rects, dc, geometry_, document_.State().MaterialColours, w.ShowMesh);
    }
    DrawResultLayers(w, dc, geometry_, layers);
    if (layers.colourMap) ui_.SetCursor(Dragging == 1 ? CursorShape::Cross : CursorShape::Arrow);
}

void CKorviView::DrawPage(Canvas& dc) {
    // Paper shows the hatched section, never the colour map or its scale.
    const TempField& w = document_.Workspace();
    DrawAllRectangles(document_.Section().Rects, dc, geometry_, document_.State().MaterialColours, w.ShowMesh);
    // The isotherms and the curves of all sides (the curves step of DrawResultLayers).
    DrawResultLayers(w, dc, geometry_, PageLayers(w));
}

}  // namespace korvi
