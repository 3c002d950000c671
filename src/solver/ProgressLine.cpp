/*
 * Fills one line of the canvas before writing a text there, and formats a convergence reading into
 * two strings. The two jobs are independent: TestLines touches no canvas, and
 * DrawClearedProgressLine takes finished UTF-8 text.
 */
#include "solver/ProgressLine.h"

#include "platform/Format.h"

namespace korvi {
namespace {

// The running and final formats are filled by the same calls, so both must keep the same
// placeholders in the same order.
const char* const kProgressLine1 =
    "第%5d 次计算结果: 最大热流残差为 %10.7f W/(m*m) 出现在 %3d 个矩形区域, 允许差值是： %10.7f "
    "计算还需继续进行，请稍侯 ！";
const char* const kProgressLine2 =
    "       \u3000\u3000\u3000\u3000\u3000\u3000\u3000第三类边界热流： %10.5f  %10.5f W/(m*m)  不平衡率：%6.1f %c";
const char* const kFinalLine1 =
    "第%5d 次计算结果: 最大热流残差为 %10.7f 出现在 %3d 个矩形区域, 允许差值是： %10.7f "
    "计算还需继续进行，请稍侯 ！";
const char* const kFinalLine2 =
    "       \u3000\u3000\u3000\u3000\u3000\u3000\u3000第三类边界热流： %10.5f  %10.5f   不平衡率：%6.1f %c";

}  // namespace

void DrawClearedProgressLine(Canvas& dc, int y, std::string_view utf8) {
    const Pen pen = dc.SelectPen(Pen{PenStyle::Null, 1, kBlack});
    const Brush brush = dc.SelectBrush(Brush::SolidColour(dc.BackgroundColour()));
    // CopyPen makes the fill replace the old pixels whatever raster operation the caller had set.
    const RasterOp op = dc.SetRasterOp(RasterOp::CopyPen);
    // The right edge of the raster in logical coordinates.
    dc.Rectangle(kProgressLeft, y, dc.Width() - dc.ViewportOriginX(), y + kProgressLinePitch);
    dc.SetRasterOp(op);
    dc.SelectBrush(brush);
    dc.SelectPen(pen);
    dc.TextOut(kProgressLeft, y, utf8);
}

std::array<std::string, 2> TestLines(const TestReading& test) {
    // The percent sign is passed as an argument for the closing %c.
    return {Format(test.Converged ? kFinalLine1 : kProgressLine1, test.Repeat, test.LargestResidual, test.LargestAt,
                   test.Tolerance),
            Format(test.Converged ? kFinalLine2 : kProgressLine2, test.ThirdKindInflow, test.ThirdKindOutflow,
                   test.Imbalance, '%')};
}

}  // namespace korvi
