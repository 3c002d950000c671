// The document's commands that look at the section as a whole: internal boundaries between
// touching rectangles, the mesh display with its statistics, and the totals.

#include "document/CKorviDoc.h"
#include "editing/InternalBoundaries.h"
#include "editing/SectionTotals.h"
#include "model/RectDrawing.h"
#include "platform/Canvas.h"
#include "platform/Format.h"

namespace korvi {
namespace {

constexpr int kStatisticsX = 700;

void WriteMeshStatistics(Canvas& dc, const MeshStatistics& s) {
    // Widens each float explicitly to match the %f conversions, which take a double.
    const auto d = [](float v) { return static_cast<double>(v); };
    dc.SetTextColour(kRed);
    dc.TextOut(kStatisticsX, 10,
               Format(" 共有 %d 个矩形 %ld 个小单元（计算节点）", s.Totals.Rectangles, s.Totals.Cells));
    dc.TextOut(kStatisticsX, 30, Format(" Xmin = %8.1f mm   Xmax = %8.1f mm", d(s.XMin), d(s.XMax)));
    dc.TextOut(kStatisticsX, 50, Format(" Ymin = %8.1f mm  Ymax = %8.1f mm", d(s.YMin), d(s.YMax)));
    dc.TextOut(kStatisticsX, 70, Format(" DXmin= %5.1f mm  DXmax= %5.1f mm", d(s.DXMin), d(s.DXMax)));
    dc.TextOut(kStatisticsX, 90, Format(" DYmin= %5.1f mm  DYmax= %5.1f mm", d(s.DYMin), d(s.DYMax)));
}

}  // namespace

// Commit reaches SectionChanged through the callback that BeginEdit installs, and that applies the
// kind's reset rule and repaints, so nothing is drawn here.
void CKorviDoc::OnSetInternalBoundaries() {
    SectionEdit edit = BeginEdit(EditKind::InternalBoundaries);
    SetInternalBoundaries(edit.Section().Rects);
    edit.Commit();
}

// The flag flips before the window test, so the menu item's check mark follows it even when no
// window is open.
void CKorviDoc::OnShowMesh() {
    TempField& ws = *workspace_;
    ws.ShowMesh = 1 - ws.ShowMesh;
    if (!window_) return;
    Canvas& dc = window_->BeginDraw();
    DrawAllRectangles(Section().Rects, dc, view_, state_.MaterialColours, ws.ShowMesh);
    if (ws.ShowMesh == 1) WriteMeshStatistics(dc, ComputeMeshStatistics(Section().Rects));
    window_->EndDraw();
    // Drawing the rectangles again without mesh lines does not take away the statistics text, so
    // switching off also erases and repaints the whole window.
    if (ws.ShowMesh == 0) window_->Invalidate(true);
}

// Reads the current section and opens no edit, so the results and the undo history stay as they
// are.
void CKorviDoc::OnMeshTotals() {
    const SectionTotals totals = CountSectionTotals(Section().Rects);
    ui_.MessageBox(Format("矩形总数   = %d \n计算节点总数 = %ld", totals.Rectangles, totals.Cells));
}

}  // namespace korvi
