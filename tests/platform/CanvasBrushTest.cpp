/*
 * Checks how Canvas::Rectangle fills with hatch and solid brushes, and how the background mode and
 * raster op change the result. The parameterised tests run each hatch in both modes and compare
 * pixels with an 8 × 8 cell indexed by device coordinates. The remaining tests compare the whole
 * raster with a picture in characters. State such as pen, brush and raster op is set before the
 * rectangle is drawn, since it is applied at that call.
 */
#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <string>
#include <vector>

#include "CanvasPicture.h"
#include "platform/Canvas.h"

namespace korvi {
namespace {

using test::kBlue;
using test::kGreen;
using test::kGrey;
using test::Picture;
using test::Rows;

// One 8 × 8 cell of a hatch pattern, row y, column x; '#' marks a pattern pixel.
using HatchCell = std::array<const char*, 8>;

// Pairs a hatch style with the cell it must produce; the name becomes part of the test name, so it
// has to be unique and made of letters, digits or underscores.
struct HatchCase {
    const char* name;
    HatchStyle hatch;
    HatchCell cell;
};

// In device coordinates modulo 8, the forward diagonal has its pixels where x equals y, the
// backward one where x + y is 7, and the cross where either holds.
const HatchCase kHatchCases[] = {
    {"ForwardDiagonal",
     HatchStyle::ForwardDiagonal,
     {"#.......", ".#......", "..#.....", "...#....", "....#...", ".....#..", "......#.",
      ".......#"}},
    {"BackwardDiagonal",
     HatchStyle::BackwardDiagonal,
     {".......#", "......#.", ".....#..", "....#...", "...#....", "..#.....", ".#......",
      "#......."}},
    {"DiagonalCross",
     HatchStyle::DiagonalCross,
     {"#......#", ".#....#.", "..#..#..", "...##...", "...##...", "..#..#..", ".#....#.",
      "#......#"}},
};

// One test run: in opaque mode the gaps between hatch lines take the background colour, in
// transparent mode they keep what was on the canvas.
struct HatchParam {
    HatchCase hatch;
    BackgroundMode mode;
};

// GoogleTest finds this overload through the parameter's namespace and uses it to describe a
// failing parameter; without it the struct would be printed as raw bytes.
void PrintTo(const HatchParam& p, std::ostream* os) {
    *os << p.hatch.name << (p.mode == BackgroundMode::Opaque ? ", opaque" : ", transparent");
}

class CanvasHatch : public ::testing::TestWithParam<HatchParam> {};

// The hatch is anchored at device pixel (0, 0): a logical origin must not move it.
TEST_P(CanvasHatch, PatternIsAnchoredAtTheDeviceOrigin) {
    const HatchParam& p = GetParam();
    // Neither 20 nor 19 is a multiple of 8, so the pattern is also checked where the last cell is
    // cut off at the right and bottom.
    Canvas canvas(20, 19, kGrey);
    canvas.SetViewportOrigin(3, 5);
    // With a null pen the brush covers the outline's pixels too, so the whole raster can be
    // compared with the pattern.
    canvas.SelectPen({PenStyle::Null, 1, kBlack});
    canvas.SelectBrush(Brush::Hatch(p.hatch.hatch, kRed));
    canvas.SetBackgroundColour(kGreen);
    canvas.SetBackgroundMode(p.mode);
    canvas.Rectangle(-3, -5, 17, 14);  // device 0..19 by 0..18

    const Colour gap = p.mode == BackgroundMode::Opaque ? kGreen : kGrey;
    for (int y = 0; y < canvas.Height(); ++y) {
        for (int x = 0; x < canvas.Width(); ++x) {
            // The cell is indexed by device x and y with no origin subtracted; a pattern that
            // followed the origin (3, 5) would fail here.
            const bool line = p.hatch.cell[y % 8][x % 8] == '#';
            EXPECT_EQ(canvas.Pixel(x, y), line ? kRed : gap) << "at " << x << ", " << y;
        }
    }
}

TEST_P(CanvasHatch, PatternDoesNotMoveWithTheRectangle) {
    const HatchParam& p = GetParam();
    Canvas canvas(20, 19, kGrey);
    canvas.SelectPen({PenStyle::Solid, 1, kBlue});
    canvas.SelectBrush(Brush::Hatch(p.hatch.hatch, kRed));
    canvas.SetBackgroundColour(kGreen);
    canvas.SetBackgroundMode(p.mode);
    // The corners are given in reverse; they cover columns 3..12 and rows 5..13, with the outer
    // ring drawn by the pen. The first inside pixel (4, 6) must use cell row 6, column 4, which is
    // a gap in the forward diagonal; a pattern starting at the rectangle would have a line pixel
    // there.
    canvas.Rectangle(13, 14, 3, 5);  // inside: 4..11 by 6..12

    const Colour gap = p.mode == BackgroundMode::Opaque ? kGreen : kGrey;
    for (int y = 6; y <= 12; ++y) {
        for (int x = 4; x <= 11; ++x) {
            const bool line = p.hatch.cell[y % 8][x % 8] == '#';
            EXPECT_EQ(canvas.Pixel(x, y), line ? kRed : gap) << "at " << x << ", " << y;
        }
    }
    // Two opposite corners of the outline confirm that the pen's ring lies just outside the area
    // compared above.
    EXPECT_EQ(canvas.Pixel(3, 5), kBlue);
    EXPECT_EQ(canvas.Pixel(12, 13), kBlue);
}

std::vector<HatchParam> AllHatchParams() {
    std::vector<HatchParam> params;
    for (const HatchCase& h : kHatchCases) {
        params.push_back({h, BackgroundMode::Opaque});
        params.push_back({h, BackgroundMode::Transparent});
    }
    return params;
}

// GoogleTest accepts only letters, digits and underscores in these names, so hatch and mode are
// joined without a separator, as in "ForwardDiagonalOpaque".
INSTANTIATE_TEST_SUITE_P(
    AllPatterns, CanvasHatch, ::testing::ValuesIn(AllHatchParams()),
    [](const ::testing::TestParamInfo<HatchParam>& info) {
        return std::string(info.param.hatch.name) +
               (info.param.mode == BackgroundMode::Opaque ? "Opaque" : "Transparent");
    });

// Green has its own letter so that a background colour painted by mistake shows up in a failing
// picture.
const test::Legend kLegend = {{kGrey, ':'}, {kWhite, '.'}, {kRed, '#'}, {kBlue, 'o'},
                              {kGreen, 'g'}};

TEST(CanvasBrush, SolidBrushIgnoresTheBackground) {
    Canvas canvas(5, 4, kGrey);
    canvas.SelectPen({PenStyle::Null, 1, kBlack});
    canvas.SelectBrush(Brush::SolidColour(kBlue));
    canvas.SetBackgroundColour(kGreen);
    canvas.SetBackgroundMode(BackgroundMode::Transparent);
    // Right and bottom are excluded, so this fills columns 1..3 and rows 1..2; the null pen leaves
    // the edge pixels to the brush.
    canvas.Rectangle(1, 1, 4, 3);
    EXPECT_EQ(Picture(canvas, kLegend), Rows({":::::", ":ooo:", ":ooo:", ":::::"}));
}

// The mode is still the default opaque, so the hatch gaps are painted as well: red outline, blue
// lines and green gaps must all come out white.
TEST(CanvasBrush, WhiteRasterOpWhitensOutlineAndFill) {
    Canvas canvas(6, 5, kGrey);
    canvas.SelectPen({PenStyle::Solid, 1, kRed});
    canvas.SelectBrush(Brush::Hatch(HatchStyle::DiagonalCross, kBlue));
    canvas.SetBackgroundColour(kGreen);
    canvas.SetRasterOp(RasterOp::White);
    canvas.Rectangle(5, 4, 1, 0);
    EXPECT_EQ(Picture(canvas, kLegend), Rows({
                                            ":....:",
                                            ":....:",
                                            ":....:",
                                            ":....:",
                                            "::::::",
                                        }));
}

// The raster op changes the colour of pixels that are painted, not which ones are: just the hatch
// pixel in each of rows 0..3 turns white, and the gaps stay grey.
TEST(CanvasBrush, WhiteRasterOpLeavesTransparentGapsAlone) {
    Canvas canvas(8, 8, kGrey);
    canvas.SelectPen({PenStyle::Null, 1, kRed});
    canvas.SelectBrush(Brush::Hatch(HatchStyle::ForwardDiagonal, kBlue));
    canvas.SetBackgroundMode(BackgroundMode::Transparent);
    canvas.SetRasterOp(RasterOp::White);
    canvas.Rectangle(0, 0, 8, 4);
    EXPECT_EQ(Picture(canvas, kLegend), Rows({
                                            ".:::::::",
                                            ":.::::::",
                                            "::.:::::",
                                            ":::.::::",
                                            "::::::::",
                                            "::::::::",
                                            "::::::::",
                                            "::::::::",
                                        }));
}

TEST(CanvasBrush, WhiteRasterOpErasesARubberBand) {
    // A band drawn with copy-pen and then the same corners with White leaves only white.
    Canvas canvas(7, 6, kGrey);
    canvas.SelectPen({PenStyle::Solid, 1, kRed});
    canvas.Rectangle(1, 1, 6, 5);
    canvas.SetRasterOp(RasterOp::White);
    // The swapped corners describe the same columns 1..5 and rows 1..4, so the red outline is
    // fully covered; the inside is white from the default brush.
    canvas.Rectangle(6, 5, 1, 1);
    EXPECT_EQ(Picture(canvas, kLegend), Rows({
                                            ":::::::",
                                            ":.....:",
                                            ":.....:",
                                            ":.....:",
                                            ":.....:",
                                            ":::::::",
                                        }));
}

}  // namespace
}  // namespace korvi
