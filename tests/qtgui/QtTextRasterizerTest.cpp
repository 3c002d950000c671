/*
 * Checks the widths a text rasterizer measures and the pixels it paints, on canvases that start
 * white so that a changed pixel shows where the text went.
 */
#include "qtgui/QtTextRasterizer.h"

#include <gtest/gtest.h>

#include "platform/Canvas.h"

namespace korvi {
namespace {

/// The columns of the canvas in which some pixel differs from white.
std::pair<int, int> PaintedColumns(const Canvas& canvas) {
    // With no painted pixel these starting values come back unchanged, so last < first tells the
    // caller the canvas is still white.
    int first = canvas.Width(), last = -1;
    for (int y = 0; y < canvas.Height(); ++y) {
        for (int x = 0; x < canvas.Width(); ++x) {
            if (canvas.Pixel(x, y) != kWhite) {
                first = std::min(first, x);
                last = std::max(last, x);
            }
        }
    }
    return {first, last};
}

TEST(QtTextRasterizer, MeasuresSevenPixelsPerAsciiCharacterAndFourteenForChinese) {
    EXPECT_EQ(QtTextRasterizer::TextWidth("Tb= 20.0"), 56);
    EXPECT_EQ(QtTextRasterizer::TextWidth("Tf= 20.00 Alpha=  8.7"), 147);
    EXPECT_EQ(QtTextRasterizer::TextWidth("共有"), 28);
}

TEST(QtTextRasterizer, FillsExactlyTheTextCellsWithTheBackground) {
    Canvas canvas(100, 40);
    QtTextRasterizer text;
    text.DrawText(canvas, 10, 5, "q =  1.5", kBlack, Rgb(0, 255, 0));
    // Eight characters of 7 pixels from x 10 cover columns 10 to 65; the rows filled are 5 to 20,
    // so column 66 and row 21 must stay white.
    EXPECT_EQ(canvas.Pixel(10, 5), Rgb(0, 255, 0));
    EXPECT_EQ(canvas.Pixel(65, 20), Rgb(0, 255, 0));
    EXPECT_EQ(canvas.Pixel(66, 20), kWhite);
    EXPECT_EQ(canvas.Pixel(9, 5), kWhite);
    EXPECT_EQ(canvas.Pixel(10, 21), kWhite);
}

TEST(QtTextRasterizer, PaintsGlyphsInsideTheirCellsOnATransparentBackground) {
    Canvas canvas(100, 40);
    QtTextRasterizer text;
    text.DrawText(canvas, 20, 10, "温度 T", kRed, std::nullopt);
    const auto [first, last] = PaintedColumns(canvas);
    ASSERT_GE(last, first) << "no glyph was painted";
    EXPECT_GE(first, 20);
    // Two Chinese and two ASCII characters are 42 pixels wide: column 61 is the last allowed.
    EXPECT_LT(last, 20 + QtTextRasterizer::TextWidth("温度 T"));
}

}  // namespace
}  // namespace korvi
