// The rectangle search of CKorviView: the slot of a typed number drawn with its hatch and mesh
// over the screen, and its corners in whole millimetres.

#include "model/RectDrawing.h"
#include "platform/Format.h"
#include "view/CFindRectDlg.h"
#include "view/CKorviView.h"

namespace korvi {

void CKorviView::OnFindRect() {
    const Rect& table = document_.Section().Rects;
    CFindRectDlg dialog(table.Count);
    if (ui_.RunModal(dialog) != DialogResult::Ok) return;
    const int n = dialog.SlotNumber();
    const RectItem& r = table.Item(n);

    // Drawn over whatever the window shows; it stays until the next repaint.
    Canvas& dc = window_.BeginDraw();
    DrawRectangle(table, n, dc, geometry_, document_.State().MaterialColours, 1);
    window_.Flush();
    ui_.MessageBox(Format("第 %d 个矩形: x1=%d x2=%d y1=%d y2=%d", n, TruncToPixel(r.X1), TruncToPixel(r.X2),
                          TruncToPixel(r.Y1), TruncToPixel(r.Y2)));
    window_.EndDraw();
}

CommandState CKorviView::OnUpdateFindRect() const { return {document_.Section().Rects.Count > 0, false}; }

}  // namespace korvi
