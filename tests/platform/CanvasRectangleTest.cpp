/*
 * Checks which pixels Canvas::Rectangle gives to the pen and which to the brush. The corners may
 * come in either order, the larger x and y are excluded, and the outline is one pixel wide
 * whatever the pen's width. The main test walks a table of corner, pen and brush combinations on a
 * 7 × 6 raster. The others cover overlapping rectangles, the viewport origin, clipping and
 * coordinates near the int limits.
 */
#include <gtest/gtest.h>

#include <climits>

#include "CanvasPicture.h"
#include "platform/Canvas.h"

namespace korvi {
namespace {

using test::kBlue;
using test::kGrey;
using test::Picture;
using test::Rows;

// '#' pen, 'o' brush, ':' untouched.
const test::Legend kLegend = {{kBlack, '#'}, {kBlue, 'o'}, {kGrey, ':'}, {kWhite, '.'}};

// The corners are stored exactly as passed to Rectangle, so a case may have l greater than r or t
// greater than b.
struct RectangleCase {
    const char* name;
    int l, t, r, b;
    PenStyle pen;
    BrushKind brush;
    std::string expected;
};

// The result for corners (1, 1) and (5, 4): columns 1..4 and rows 1..3, as column 5 and row 4 are
// excluded. Several cases share it because reordering the corners must not change a pixel.
const std::string kFrame1145 = Rows({
    ":::::::",
    ":####::",
    ":#oo#::",
    ":####::",
    ":::::::",
    ":::::::",
});

// An untouched raster, expected where the width or height is zero or where both pen and brush are
// null.
const std::string kNothing = Rows({
    ":::::::",
    ":::::::",
    ":::::::",
    ":::::::",
    ":::::::",
    ":::::::",
});

// The table copies kFrame1145 and kNothing when it is initialised. Objects in one source file are
// initialised in the order they are defined, so those strings must stay above it. A box up to two
// pixels wide or high is all outline, which is why the brush first shows in the three by three
// case.
const RectangleCase kRectangleCases[] = {
    {"corners in order", 1, 1, 5, 4, PenStyle::Solid, BrushKind::Solid, kFrame1145},
    {"both pairs reversed", 5, 4, 1, 1, PenStyle::Solid, BrushKind::Solid, kFrame1145},
    {"left and right reversed", 5, 1, 1, 4, PenStyle::Solid, BrushKind::Solid, kFrame1145},
    // How the rectangle table draws a rectangle with columns L..R and rows T..B:
    // left L, top B + 1, right R + 1, bottom T (here L = 1, R = 4, T = 1, B = 3).
    {"top below bottom", 1, 4, 5, 1, PenStyle::Solid, BrushKind::Solid, kFrame1145},
    {"one pixel", 2, 2, 3, 3, PenStyle::Solid, BrushKind::Solid,
     Rows({":::::::", ":::::::", "::#::::", ":::::::", ":::::::", ":::::::"})},
    {"one column", 2, 1, 3, 5, PenStyle::Solid, BrushKind::Solid,
     Rows({":::::::", "::#::::", "::#::::", "::#::::", "::#::::", ":::::::"})},
    {"two by two has no inside", 1, 1, 3, 3, PenStyle::Solid, BrushKind::Solid,
     Rows({":::::::", ":##::::", ":##::::", ":::::::", ":::::::", ":::::::"})},
    {"three by three", 1, 1, 4, 4, PenStyle::Solid, BrushKind::Solid,
     Rows({":::::::", ":###:::", ":#o#:::", ":###:::", ":::::::", ":::::::"})},
    {"zero width", 2, 1, 2, 4, PenStyle::Solid, BrushKind::Solid, kNothing},
    {"zero height", 1, 3, 5, 3, PenStyle::Solid, BrushKind::Solid, kNothing},
    {"null pen fills the outline's pixels too", 1, 4, 5, 1, PenStyle::Null, BrushKind::Solid,
     Rows({":::::::", ":oooo::", ":oooo::", ":oooo::", ":::::::", ":::::::"})},
    {"null brush leaves the inside", 1, 1, 5, 4, PenStyle::Solid, BrushKind::Null,
     Rows({":::::::", ":####::", ":#::#::", ":####::", ":::::::", ":::::::"})},
    {"null pen and brush draw nothing", 1, 1, 5, 4, PenStyle::Null, BrushKind::Null, kNothing},
    {"dashed wide pen still outlines one pixel", 1, 1, 5, 4, PenStyle::Dash, BrushKind::Solid,
     kFrame1145},
};

TEST(CanvasRectangle, OutlineAndFillFollowTheCornerRules) {
    for (const RectangleCase& c : kRectangleCases) {
        SCOPED_TRACE(c.name);
        Canvas canvas(7, 6, kGrey);
        // Width 3 is used for every case, so each picture with a visible pen also shows that the
        // outline ignores the width.
        canvas.SelectPen({c.pen, 3, kBlack});
        // The hatch style only completes the initialiser, as the table uses no hatch brush.
        canvas.SelectBrush({c.brush, kBlue, HatchStyle::ForwardDiagonal});
        canvas.Rectangle(c.l, c.t, c.r, c.b);
        EXPECT_EQ(Picture(canvas, kLegend), c.expected);
    }
}

// The first rectangle ends at column 3 and the second starts there, so both own that column and
// the later white outline wins. The blue brush stays selected for both.
TEST(CanvasRectangle, LaterRectanglesPaintOverSharedEdges) {
    Canvas canvas(7, 4, kGrey);
    canvas.SelectBrush(Brush::SolidColour(kBlue));
    canvas.Rectangle(0, 0, 4, 4);
    canvas.SelectPen({PenStyle::Solid, 1, kWhite});
    canvas.Rectangle(3, 0, 7, 4);
    EXPECT_EQ(Picture(canvas, kLegend), Rows({
                                            "###....",
                                            "#oo.oo.",
                                            "#oo.oo.",
                                            "###....",
                                        }));
}

// The origin (2, 3) turns corners (1, 1, 5, 4) into (3, 4, 7, 7). Comparing two canvases keeps
// this test independent of how a rectangle is drawn.
TEST(CanvasRectangle, ViewportOriginShiftsTheRectangle) {
    Canvas shifted(9, 9, kGrey);
    shifted.SelectBrush(Brush::SolidColour(kBlue));
    shifted.SetViewportOrigin(2, 3);
    shifted.Rectangle(1, 1, 5, 4);

    Canvas direct(9, 9, kGrey);
    direct.SelectBrush(Brush::SolidColour(kBlue));
    direct.Rectangle(3, 4, 7, 7);
    EXPECT_EQ(Picture(shifted, kLegend), Picture(direct, kLegend));
}

// The raster's border must not be treated as an edge of the rectangle: the first one shows just
// its right outline at column 3, with brush colour up to rows 0 and 3. The second is two rows high
// and so all outline, which makes columns 3 and 4 black.
TEST(CanvasRectangle, PartlyOutsideIsClippedAtEveryEdge) {
    Canvas canvas(5, 4, kGrey);
    canvas.SelectBrush(Brush::SolidColour(kBlue));
    canvas.Rectangle(-2, -1, 4, 6);  // left, top and bottom edges off the raster
    canvas.Rectangle(3, 1, 9, 3);    // right edge off the raster
    EXPECT_EQ(Picture(canvas, kLegend), Rows({
                                            "ooo#:",
                                            "ooo##",
                                            "ooo##",
                                            "ooo#:",
                                        }));
}

TEST(CanvasRectangle, HugeCornersFillTheRasterWithoutOutline) {
    Canvas canvas(6, 5, kGrey);
    canvas.SelectBrush(Brush::SolidColour(kBlue));
    canvas.Rectangle(-2000000000, 2000000000, 2000000000, -2000000000);
    // PaintedPixels lists pixels that differ from the given colour, so an empty set for blue means
    // the brush filled everything and no outline pixel landed on the raster.
    EXPECT_EQ(test::PaintedPixels(canvas, kBlue), test::PixelSet{});
}

TEST(CanvasRectangle, ExtremeCornersAndOriginsDoNotOverflow) {
    // Every combination of extreme corners and origins; the sanitizer build catches overflow.
    const int origins[] = {INT_MIN, -7, 0, 3, INT_MAX};
    // Adding an origin to a corner can reach -2^32, for INT_MIN + INT_MIN, so the sums need more
    // than 32 bits. These calls have no pixel expectation; they must simply finish without a
    // sanitizer report.
    for (int ox : origins) {
        for (int oy : origins) {
            Canvas canvas(4, 4, kGrey);
            canvas.SetViewportOrigin(ox, oy);
            canvas.Rectangle(INT_MIN, INT_MIN, INT_MAX, INT_MAX);
            canvas.Rectangle(INT_MAX, INT_MAX, INT_MIN, INT_MIN);
            // A zero width at the largest x is the case where working out the last column or the
            // size is most likely to overflow.
            canvas.Rectangle(INT_MAX, 0, INT_MAX, 3);
        }
    }
    // Sums beyond the int range still land where they should.
    Canvas canvas(4, 4, kGrey);
    canvas.SetViewportOrigin(-2000000000, 2000000000);
    canvas.SelectBrush(Brush::SolidColour(kBlue));
    // Adding the origin gives device corners (0, 0) and (3, 3), hence a frame of three by three
    // pixels with a single blue one inside.
    canvas.Rectangle(2000000000, -2000000000, 2000000003, -1999999997);
    EXPECT_EQ(Picture(canvas, kLegend), Rows({
                                            "###:",
                                            "#o#:",
                                            "###:",
                                            "::::",
                                        }));
}

}  // namespace
}  // namespace korvi
