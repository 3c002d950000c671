/*
 * Checks the state a Canvas holds between drawing calls: its defaults, the previous values
 * returned by setters, and what ResetState restores or keeps. It also covers SetPixel, Clear and
 * the hand-over of text to a rasterizer. A recording rasterizer stands in for real text output, so
 * the tests can compare the position, text and colours passed to it. The current point and the
 * dash position are checked indirectly, by drawing a line after the reset.
 */
#include <gtest/gtest.h>

#include <climits>

#include "CanvasPicture.h"
#include "platform/Canvas.h"
#include "platform/headless/RecordingTextRasterizer.h"

namespace korvi {
namespace {

using test::kBlue;
using test::kGreen;
using test::kGrey;
using test::PaintedPixels;
using test::PixelSet;

// Shared by the tests for a new canvas and for ResetState, so both are held to the same defaults.
// It does not cover the current point, the dash position, the rasterizer or the device caps.
void ExpectFreshState(const Canvas& canvas) {
    EXPECT_EQ(canvas.CurrentPen().style, PenStyle::Solid);
    EXPECT_EQ(canvas.CurrentPen().width, 1);
    EXPECT_EQ(canvas.CurrentPen().colour, kBlack);
    EXPECT_EQ(canvas.CurrentBrush().kind, BrushKind::Solid);
    EXPECT_EQ(canvas.CurrentBrush().colour, kWhite);
    EXPECT_EQ(canvas.CurrentRasterOp(), RasterOp::CopyPen);
    EXPECT_EQ(canvas.TextColour(), kBlack);
    EXPECT_EQ(canvas.BackgroundColour(), kWhite);
    EXPECT_EQ(canvas.CurrentBackgroundMode(), BackgroundMode::Opaque);
    EXPECT_EQ(canvas.ViewportOriginX(), 0);
    EXPECT_EQ(canvas.ViewportOriginY(), 0);
}

TEST(CanvasState, NewCanvasIsFilledAndInAFreshState) {
    Canvas canvas(5, 3, kGrey);
    EXPECT_EQ(canvas.Width(), 5);
    EXPECT_EQ(canvas.Height(), 3);
    EXPECT_EQ(canvas.Pixels().size(), 15u);
    EXPECT_EQ(PaintedPixels(canvas, kGrey), PixelSet{});
    // Until SetDeviceCaps is called, the reported resolution is the size of the raster.
    EXPECT_EQ(canvas.GetDeviceCaps().horzRes, 5);
    EXPECT_EQ(canvas.GetDeviceCaps().vertRes, 3);
    EXPECT_EQ(canvas.GetTextRasterizer(), nullptr);
    ExpectFreshState(canvas);
}

TEST(CanvasState, PixelsOutsideTheRasterReadWhite) {
    Canvas canvas(3, 3, kGrey);
    // The first four points are one step beyond each edge; the last would overflow an int if an
    // index were computed before the range check. The canvas is grey, so white cannot come from a
    // real pixel.
    const int outside[][2] = {{-1, 0}, {0, -1}, {3, 0}, {0, 3}, {INT_MIN, INT_MAX}};
    for (const auto& p : outside) EXPECT_EQ(canvas.Pixel(p[0], p[1]), kWhite);
}

// A width of -4 becomes 0 and no pixels are stored, so the drawing calls below have nothing to
// write to and must return without touching memory.
TEST(CanvasState, NegativeSizeMakesAnEmptyCanvas) {
    Canvas canvas(-4, 7);
    EXPECT_EQ(canvas.Width(), 0);
    EXPECT_TRUE(canvas.Pixels().empty());
    canvas.Rectangle(-10, -10, 10, 10);
    canvas.LineTo(10, 10);
    canvas.SetPixel(0, 0, kRed);
}

// Clear uses neither the viewport origin nor the selected brush: it fills from device (0, 0) with
// the given colour, or with white when called without one.
TEST(CanvasState, ClearFillsTheWholeRasterWhateverTheOrigin) {
    Canvas canvas(4, 3, kGrey);
    canvas.SetViewportOrigin(2, 2);
    canvas.SelectBrush(Brush::SolidColour(kBlue));
    canvas.Clear(kGreen);
    EXPECT_EQ(PaintedPixels(canvas, kGreen), PixelSet{});
    canvas.Clear();
    EXPECT_EQ(PaintedPixels(canvas, kWhite), PixelSet{});
}

// Each setter is checked against the default or against the value set just before, which also
// shows that the earlier call took effect.
TEST(CanvasState, SettersReturnThePreviousValue) {
    Canvas canvas(2, 2);
    const Pen red{PenStyle::Dash, 2, kRed};
    EXPECT_EQ(canvas.SelectPen(red).colour, kBlack);
    EXPECT_EQ(canvas.SelectPen(Pen{}).style, PenStyle::Dash);
    EXPECT_EQ(canvas.SelectBrush(Brush::SolidColour(kBlue)).colour, kWhite);
    EXPECT_EQ(canvas.SelectBrush(Brush::White()).colour, kBlue);
    EXPECT_EQ(canvas.SetRasterOp(RasterOp::White), RasterOp::CopyPen);
    EXPECT_EQ(canvas.SetTextColour(kRed), kBlack);
    EXPECT_EQ(canvas.SetBackgroundColour(kGreen), kWhite);
    EXPECT_EQ(canvas.SetBackgroundMode(BackgroundMode::Transparent), BackgroundMode::Opaque);
    EXPECT_EQ(canvas.SetBackgroundMode(BackgroundMode::Opaque), BackgroundMode::Transparent);
}

// ResetState restores the drawing state but keeps the pixels, the text rasterizer and the device
// caps. Each value set beforehand differs from its default, so one that was not reset would be
// noticed.
TEST(CanvasState, ResetStateRestoresAFreshDeviceContext) {
    RecordingTextRasterizer text;
    Canvas canvas(6, 2, kGrey);
    canvas.SetTextRasterizer(&text);
    canvas.SetDeviceCaps({300, 400});
    canvas.SelectPen({PenStyle::Dash, 3, kRed});
    canvas.SelectBrush(Brush::Hatch(HatchStyle::DiagonalCross, kBlue));
    canvas.SetRasterOp(RasterOp::White);
    canvas.SetTextColour(kRed);
    canvas.SetBackgroundColour(kGreen);
    canvas.SetBackgroundMode(BackgroundMode::Transparent);
    canvas.SetViewportOrigin(7, -3);
    // Moves the current point away from (0, 0), so that the line drawn after the reset shows
    // whether it was restored.
    canvas.MoveTo(4, 4);
    canvas.SetPixel(-7, 3, kRed);  // device (0, 0)

    canvas.ResetState();
    ExpectFreshState(canvas);
    EXPECT_EQ(canvas.GetTextRasterizer(), &text);
    EXPECT_EQ(canvas.GetDeviceCaps().horzRes, 300);
    EXPECT_EQ(canvas.GetDeviceCaps().vertRes, 400);
    EXPECT_EQ(canvas.Pixel(0, 0), kRed);  // the pixels stay

    canvas.LineTo(3, 1);  // from the reset current point (0, 0)
    // The line from (0, 0) to (3, 1) has three steps with y at 0, 1/3 and 2/3, rounded to 0, 0 and
    // 1; the end is excluded.
    EXPECT_EQ(PaintedPixels(canvas, kGrey), (PixelSet{{0, 0}, {1, 0}, {2, 1}}));
    // Black shows that both the pen and the raster op were reset, since a White op would have left
    // this pixel white.
    EXPECT_EQ(canvas.Pixel(1, 0), kBlack);
}

TEST(CanvasState, ResetStateRestartsTheDashPattern) {
    Canvas canvas(30, 1, kGrey);
    canvas.SelectPen({PenStyle::Dash, 1, kBlack});
    canvas.MoveTo(0, 0);
    canvas.LineTo(10, 0);
    canvas.ResetState();
    canvas.SelectPen({PenStyle::Dash, 1, kBlack});
    canvas.SetViewportOrigin(10, 0);
    // Had the ten steps before the reset still counted, column 28 would be step 28, which lies in
    // the second dash, and it would be black instead of grey.
    canvas.LineTo(20, 0);  // device 10 .. 29, pattern from its start: 18 on, 2 off
    EXPECT_EQ(canvas.Pixel(27, 0), kBlack);
    EXPECT_EQ(canvas.Pixel(28, 0), kGrey);
}

// The origin moves (2, 1) to device (3, 3). The given colour is written as it is: the null pen
// does not suppress it and the White op does not replace it.
TEST(CanvasSetPixel, UsesLogicalCoordinatesAndIgnoresThePenState) {
    Canvas canvas(5, 5, kGrey);
    canvas.SetViewportOrigin(1, 2);
    canvas.SetRasterOp(RasterOp::White);
    canvas.SelectPen({PenStyle::Null, 1, kBlack});
    canvas.SetPixel(2, 1, kRed);
    EXPECT_EQ(PaintedPixels(canvas, kGrey), (PixelSet{{3, 3}}));
    EXPECT_EQ(canvas.Pixel(3, 3), kRed);
}

TEST(CanvasSetPixel, OutsideTheRasterIsIgnored) {
    Canvas canvas(3, 3, kGrey);
    canvas.SetPixel(-1, 1, kRed);
    canvas.SetPixel(3, 1, kRed);
    canvas.SetPixel(1, 3, kRed);
    // The next two sums are far outside the int range, or just outside the raster, and neither may
    // wrap round to a valid pixel.
    canvas.SetViewportOrigin(INT_MAX, INT_MIN);
    canvas.SetPixel(INT_MAX, INT_MIN, kRed);
    canvas.SetPixel(INT_MIN, INT_MAX, kRed);  // device (-1, -1)
    EXPECT_EQ(PaintedPixels(canvas, kGrey), PixelSet{});
}

// The origin (10, -4) is added first, so (3, 20) is passed on as (13, 16). A background colour is
// handed over in opaque mode and nullopt in transparent mode. The White op does not affect the
// text colour, and a negative position is still passed on rather than dropped.
TEST(CanvasTextOut, HandsDevicePositionTextAndColoursToTheRasterizer) {
    RecordingTextRasterizer text;
    Canvas canvas(50, 50, kGrey);
    canvas.SetTextRasterizer(&text);
    canvas.SetViewportOrigin(10, -4);
    canvas.SetTextColour(kRed);
    canvas.SetBackgroundColour(kGreen);
    canvas.TextOut(3, 20, "Tb= 20.0");
    canvas.SetBackgroundMode(BackgroundMode::Transparent);
    canvas.SetRasterOp(RasterOp::White);
    canvas.TextOut(-30, 0, "温度");

    using Call = RecordingTextRasterizer::Call;
    EXPECT_EQ(text.Calls(), (std::vector<Call>{{13, 16, "Tb= 20.0", kRed, kGreen},
                                               {-20, -4, "温度", kRed, std::nullopt}}));
}

// INT_MAX + 10 and INT_MIN - 10 must stop at the limits; wrapping round would put the text on the
// opposite side.
TEST(CanvasTextOut, PositionsBeyondTheIntRangeSaturate) {
    RecordingTextRasterizer text;
    Canvas canvas(5, 5);
    canvas.SetTextRasterizer(&text);
    canvas.SetViewportOrigin(INT_MAX, INT_MIN);
    canvas.TextOut(10, -10, "x");
    // ASSERT ends the test if no call was recorded, so the element accesses below cannot go past
    // the end of the vector.
    ASSERT_EQ(text.Calls().size(), 1u);
    EXPECT_EQ(text.Calls()[0].x, INT_MAX);
    EXPECT_EQ(text.Calls()[0].y, INT_MIN);
}

// The rasterizer is optional: with none set, TextOut must do nothing instead of using a null
// pointer.
TEST(CanvasTextOut, WithoutARasterizerDrawsNothing) {
    Canvas canvas(5, 5, kGrey);
    canvas.TextOut(0, 0, "text");
    EXPECT_EQ(PaintedPixels(canvas, kGrey), PixelSet{});
}

}  // namespace
}  // namespace korvi
