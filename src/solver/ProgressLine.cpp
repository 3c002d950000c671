#include "solver/ProgressLine.h"

namespace korvi {

void DrawClearedProgressLine(Canvas& dc, int y, std::string_view utf8) {
    const Pen pen = dc.SelectPen(Pen{PenStyle::Null, 1, kBlack});
    const Brush brush = dc.SelectBrush(Brush::SolidColour(dc.BackgroundColour()));
    const RasterOp op = dc.SetRasterOp(RasterOp::CopyPen);
    // The right edge of the raster in logical coordinates.
    dc.Rectangle(kProgressLeft, y, dc.Width() - dc.ViewportOriginX(), y + kProgressLinePitch);
    dc.SetRasterOp(op);
    dc.SelectBrush(brush);
    dc.SelectPen(pen);
    dc.TextOut(kProgressLeft, y, utf8);
}

}  // namespace korvi
