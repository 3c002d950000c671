// The repaint of CKorviView: what the window or the printed page shows, in drawing order.

#include <algorithm>

#include "model/RectDrawing.h"
#include "results/BoundaryCurves.h"
#include "results/ColourMap.h"
#include "solver/Capacities.h"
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
    const TempField& w = document_.Workspace();
    if (w.ShowColourMap == 1) {
        // The map is set pixel by pixel and takes a while at small scales.
        ui_.SetCursor(CursorShape::Wait);
        DrawColourMap(w, dc, geometry_, w.ScaleLow, w.ScaleHigh);
        ui_.SetCursor(Dragging == 1 ? CursorShape::Cross : CursorShape::Arrow);
    } else {
        DrawAllRectangles(w.Rects, dc, geometry_, document_.State().MaterialColours, w.ShowMesh);
    }
    if (w.ShowIsotherms == 1) DrawIsotherms(dc);
    if (w.ShowColourScale == 1) DrawColourScale(w, dc, w.ScaleLow, w.ScaleHigh);
}

void CKorviView::DrawPage(Canvas& dc) {
    // Paper shows the hatched section, never the colour map or its scale.
    const TempField& w = document_.Workspace();
    DrawAllRectangles(w.Rects, dc, geometry_, document_.State().MaterialColours, w.ShowMesh);
    if (w.ShowIsotherms == 1) DrawIsotherms(dc);
    if (w.ShowBoundaryTempCurve == 1) DrawAllBoundaryTempCurves(w, dc, geometry_);
    if (w.ShowHeatFlowCurve == 1) DrawAllHeatFlowCurves(w, dc, geometry_);
}

void CKorviView::DrawIsotherms(Canvas& dc) {
    const TempField& w = document_.Workspace();
    const int count = std::clamp(w.IsothermCount, 0, kMaxIsotherms);
    for (int k = 0; k < count; ++k) {
        DrawIsotherm(w, dc, geometry_, 0, 0, w.IsothermLevels[static_cast<std::size_t>(k)]);
    }
}

}  // namespace korvi
