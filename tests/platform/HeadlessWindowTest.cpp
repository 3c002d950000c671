/*
 * Tests the window that stands in for a real one by drawing into a canvas in memory. Drawing goes
 * through BeginDraw and EndDraw on one lasting surface, while invalidations are kept in a list
 * and, when erasing is asked for, also paint their area white. The tests therefore look at both
 * the recorded list and the pixels.
 */
#include <gtest/gtest.h>

#include "CanvasPicture.h"
#include "platform/headless/HeadlessWindow.h"

namespace korvi {
namespace {

using test::kGrey;
using test::PaintedPixels;
using test::Picture;
using test::PixelSet;
using test::Rows;
using Invalidation = HeadlessWindow::Invalidation;

class HeadlessWindowTest : public ::testing::Test {
protected:
    // Grey is neither the white of an erased area nor a colour the tests draw with, so untouched
    // pixels can be told apart.
    HeadlessWindowTest() { window.Surface().Clear(kGrey); }
    HeadlessWindow window{6, 4};
};

TEST_F(HeadlessWindowTest, ClientRectIsTheChosenSize) {
    EXPECT_EQ(window.ClientRect(), (PixelRect{0, 0, 6, 4}));
    EXPECT_EQ(window.Surface().GetDeviceCaps().horzRes, 6);
}

TEST_F(HeadlessWindowTest, BeginDrawHandsOutTheSurfaceInAFreshState) {
    Canvas& first = window.BeginDraw();
    EXPECT_EQ(&first, &window.Surface());
    // Changes the pen and the origin on purpose, to show that the next BeginDraw resets them.
    first.SelectPen({PenStyle::Dash, 2, kRed});
    first.SetViewportOrigin(3, 3);
    first.SetPixel(0, 0, kRed);
    window.EndDraw();

    Canvas& second = window.BeginDraw();
    EXPECT_EQ(second.CurrentPen().colour, kBlack);
    EXPECT_EQ(second.CurrentPen().style, PenStyle::Solid);
    EXPECT_EQ(second.ViewportOriginX(), 0);
    // Pixel (0, 0) was set with the origin at (3, 3), so it landed on (3, 3) of the surface.
    EXPECT_EQ(second.Pixel(3, 3), kRed);  // what was drawn stays
    window.EndDraw();
    EXPECT_EQ(window.DrawsEnded(), 2);
}

TEST_F(HeadlessWindowTest, InvalidateRecordsTheClientAreaAndErasesWhenAsked) {
    window.Invalidate(false);
    EXPECT_EQ(PaintedPixels(window.Surface(), kGrey), PixelSet{});
    window.Invalidate();
    EXPECT_EQ(PaintedPixels(window.Surface(), kWhite), PixelSet{});
    EXPECT_EQ(window.Invalidations(), (std::vector<Invalidation>{{{0, 0, 6, 4}, false},
                                                                 {{0, 0, 6, 4}, true}}));
    window.ClearInvalidations();
    EXPECT_TRUE(window.Invalidations().empty());
}

TEST_F(HeadlessWindowTest, InvalidateRectErasesOnlyItsAreaClipped) {
    window.InvalidateRect({1, 1, 3, 3});
    // Right and bottom edges are exclusive. Clipped to the 6 by 4 window, this erases columns 4 to
    // 5 of rows 0 to 1, the two white pixels at the right of the first two rows.
    window.InvalidateRect({4, -5, 100, 2});
    window.InvalidateRect({0, 3, 6, 4}, false);
    window.InvalidateRect({50, 50, 60, 60});
    window.InvalidateRect({3, 3, 1, 1});  // empty
    EXPECT_EQ(Picture(window.Surface(), {{kGrey, ':'}, {kWhite, '.'}}), Rows({
                                                                            "::::..",
                                                                            ":..:..",
                                                                            ":..:::",
                                                                            "::::::",
                                                                        }));
    // The areas that erased nothing, outside the window or empty, are recorded as well, and the
    // list keeps rectangles as given, without clipping.
    ASSERT_EQ(window.Invalidations().size(), 5u);
    EXPECT_EQ(window.Invalidations()[1], (Invalidation{{4, -5, 100, 2}, true}));
    EXPECT_EQ(window.Invalidations()[2], (Invalidation{{0, 3, 6, 4}, false}));
}

TEST_F(HeadlessWindowTest, CaptureIsAFlag) {
    EXPECT_FALSE(window.HasCapture());
    window.SetCapture();
    EXPECT_TRUE(window.HasCapture());
    window.ReleaseCapture();
    EXPECT_FALSE(window.HasCapture());
}

}  // namespace
}  // namespace korvi
