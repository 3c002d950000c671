/*
 * Tests a text rasterizer that records each DrawText call and, if built with a box size, also
 * paints a solid box per character. This makes the position and length of text visible in pixel
 * pictures without real fonts. The last test reaches it through the canvas's own TextOut instead
 * of calling it directly.
 */
#include <gtest/gtest.h>

#include "CanvasPicture.h"
#include "platform/Canvas.h"
#include "platform/headless/RecordingTextRasterizer.h"

namespace korvi {
namespace {

using test::kGreen;
using test::kGrey;
using test::PaintedPixels;
using test::Picture;
using test::PixelSet;
using test::Rows;

const test::Legend kLegend = {{kGrey, '.'}, {kRed, '#'}};

TEST(RecordingTextRasterizer, RecordsCallsWithoutPaintingByDefault) {
    RecordingTextRasterizer text;
    Canvas canvas(5, 5, kGrey);
    text.DrawText(canvas, 1, 2, "ab", kRed, kGreen);
    text.DrawText(canvas, -3, 4, "", kBlack, std::nullopt);
    using Call = RecordingTextRasterizer::Call;
    EXPECT_EQ(text.Calls(),
              (std::vector<Call>{{1, 2, "ab", kRed, kGreen}, {-3, 4, "", kBlack, std::nullopt}}));
    EXPECT_EQ(PaintedPixels(canvas, kGrey), PixelSet{});
    text.ClearCalls();
    EXPECT_TRUE(text.Calls().empty());
}

TEST(RecordingTextRasterizer, PaintsABoxPerCharacterInTheTextColour) {
    RecordingTextRasterizer text(2, 2);
    Canvas canvas(9, 4, kGrey);
    // Boxes of 2 by 2 from (1, 1) fill columns 1 to 4 and rows 1 to 2. Counting bytes instead of
    // characters would paint twice as wide.
    text.DrawText(canvas, 1, 1, "a温", kRed, kGreen);  // two characters, four bytes
    EXPECT_EQ(Picture(canvas, kLegend), Rows({
                                            ".........",
                                            ".####....",
                                            ".####....",
                                            ".........",
                                        }));
}

TEST(RecordingTextRasterizer, BoxIsClippedToTheCanvas) {
    RecordingTextRasterizer text(3, 2);
    Canvas canvas(5, 3, kGrey);
    text.DrawText(canvas, -4, -1, "abc", kRed, std::nullopt);  // columns -4..4, rows -1..0
    text.DrawText(canvas, 3, 2, "abc", kRed, std::nullopt);    // columns 3..11, rows 2..3
    // Lies far outside the canvas, so it must add nothing to the picture.
    text.DrawText(canvas, 2000000000, 2000000000, "abc", kRed, std::nullopt);
    EXPECT_EQ(Picture(canvas, kLegend), Rows({"#####", ".....", "...##"}));
}

TEST(RecordingTextRasterizer, ShowsTextDrawnThroughTheCanvas) {
    RecordingTextRasterizer text(1, 1);
    Canvas canvas(6, 3, kGrey);
    canvas.SetTextRasterizer(&text);
    canvas.SetTextColour(kRed);
    canvas.SetViewportOrigin(1, 1);
    // The viewport origin (1, 1) moves the text from (1, 0) to (2, 1), so three boxes one pixel
    // wide cover columns 2 to 4 of row 1.
    canvas.TextOut(1, 0, "abc");
    EXPECT_EQ(Picture(canvas, kLegend), Rows({"......", "..###.", "......"}));
}

}  // namespace
}  // namespace korvi
