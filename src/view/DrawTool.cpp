/*
 * Turns two button releases into a new rectangle, with a rubber band in between. Release tells
 * them apart by the view's Dragging: 0 leads to Start, anything else to Finish. Start sets both
 * band points, which Move, Finish and Deactivate rely on.
 */
#include "view/DrawTool.h"

#include <algorithm>

#include "model/RectDrawing.h"
#include "view/CKorviView.h"
#include "view/RectPicking.h"

namespace korvi {

void DrawTool::Deactivate() {
    // EndGesture has already cleared Dragging after a second release, so only a gesture broken off
    // midway gets past here.
    if (view_.Dragging == 0) return;
    // The band goes with a repaint of its area.
    const PixelPoint a = view_.RubberStart;
    const PixelPoint b = view_.RubberEnd;
    // The right and bottom edges of an invalidated area are exclusive, hence the added 1: a band
    // from (10, 40) to (30, 20) gives 10, 20, 31, 41.
    context_.Win().InvalidateRect({std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x) + 1,
                                   std::max(a.y, b.y) + 1});
    view_.Dragging = 0;
    context_.Capture().Release();
    context_.Ui().SetCursor(CursorShape::Arrow);
}

void DrawTool::Release(PixelPoint p) {
    if (view_.Dragging == 0) {
        Start(p);
    } else {
        Finish(p);
    }
}

void DrawTool::Start(PixelPoint p) {
    context_.Ui().SetCursor(CursorShape::Cross);
    p = SnapToCorners(context_.Table(), p, context_.Geometry());
    view_.RubberStart = p;
    // The band starts empty, so a move that stays on this pixel draws nothing.
    view_.RubberEnd = p;
    context_.Capture().Take();
    view_.Dragging = 1;
}

void DrawTool::Move(PixelPoint p) {
    const ProcessState& state = context_.State();
    context_.DrawNow([&](Canvas& dc) {
        const Pen previous = dc.SelectPen({PenStyle::Solid, 1, state.MaterialColours[static_cast<std::size_t>(
                                                                   state.CurrentMaterial)]});
        if (p != view_.RubberEnd) {
            const PixelPoint s = view_.RubberStart;
            // RubberEnd still holds the old corner here, so the old band is wiped before the new
            // one is drawn. White also wipes section lines under the band, which is why all
            // rectangles are drawn again below.
            dc.SetRasterOp(RasterOp::White);
            dc.Rectangle(s.x, s.y, view_.RubberEnd.x, view_.RubberEnd.y);
            dc.SetRasterOp(RasterOp::CopyPen);
            dc.Rectangle(s.x, s.y, p.x, p.y);
            view_.RubberEnd = p;
            DrawAllRectangles(context_.Table(), dc, context_.Geometry(), state.MaterialColours,
                              context_.Workspace().ShowMesh);
        }
        dc.SelectPen(previous);
    });
}

void DrawTool::Finish(PixelPoint p) {
    p = SnapToCorners(context_.Table(), p, context_.Geometry());
    // Equal x or y would leave no width or height: from (50, 80) to (50, 120) nothing is added,
    // but the gesture still ends.
    if (p.x != view_.RubberStart.x && p.y != view_.RubberStart.y) AddRectangle(p);
    EndGesture();
}

void DrawTool::AddRectangle(PixelPoint p) {
    const PixelPoint s = view_.RubberStart;
    const ProcessState& state = context_.State();
    SectionEdit edit = context_.Document().BeginEdit(EditKind::Draw);
    Rect& table = edit.Section().Rects;
    // Pixel y grows downwards and world y upwards, so the larger pixel y is the lower edge: (10,
    // 40) and (30, 20) pass 10, 40, 30, 20.
    const int slot = table.Add(std::min(s.x, p.x), std::max(s.y, p.y), std::max(s.x, p.x), std::min(s.y, p.y),
                               context_.Geometry(), state.CurrentMaterial, edit.Section().Catalogue);
    // A negative slot means the table had no room; the edit is taken back before the message is
    // shown.
    if (slot < 0) {
        edit.Revert();
        context_.Ui().MessageBox(Rect::kTableFullMessage);
        return;
    }
    context_.DrawNow([&](Canvas& dc) {
        // The band was last drawn to RubberEnd, which can differ from the snapped p, so it is
        // wiped there.
        dc.SetRasterOp(RasterOp::White);
        dc.Rectangle(s.x, s.y, view_.RubberEnd.x, view_.RubberEnd.y);
        HighlightRectangle(table, slot, dc, context_.Geometry(), state.MaterialColours);
    });
    // The old result no longer holds, and its colour map would hide the new rectangle: the
    // commit drops them, and a window that showed them is repainted without them (the repaint
    // draws the new rectangle with the others).
    edit.Commit();
}

void DrawTool::EndGesture() {
    context_.State().EditMode = EditMode::ModeNone;
    view_.Dragging = 0;
    context_.Capture().Release();
    context_.Ui().SetCursor(CursorShape::Arrow);
}

}  // namespace korvi
