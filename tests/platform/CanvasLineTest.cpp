/*
 * Checks the pixels painted by Canvas::LineTo for thin, wide and dashed pens, clipping and extreme
 * coordinates. A line runs from the current point set by MoveTo or the previous LineTo, leaves out
 * its end pixel and makes that end the new current point. The dash position is carried from one
 * LineTo to the next and restarted by MoveTo. Results are compared as sets of painted pixels or as
 * pictures, with grey as the untouched background.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "CanvasPicture.h"
#include "platform/Canvas.h"

namespace korvi {
namespace {

using test::kGrey;
using test::PaintedPixels;
using test::Picture;
using test::PixelSet;
using test::Rows;

const test::Legend kLegend = {{kBlack, '#'}, {kGrey, '.'}, {kWhite, 'w'}, {kRed, 'r'}};

struct Point {
    int x, y;
};

// The expected pixels form a set, so a case checks which pixels are painted, not the order in
// which they are.
struct LineCase {
    const char* name;
    Point from, to;
    PixelSet expected;
};

// The longer axis moves one pixel per step and the other follows in proportion, with halves
// rounded away from the start. From (0, 0) to (4, 2), y goes 0, 0.5, 1, 1.5 and becomes 0, 1, 1,
// 2. Drawn from (4, 2) back to (0, 0) the halves go the other way, so y is 2, 1, 1, 0; swapping
// the ends is therefore not neutral, even apart from the missing end pixel.
const LineCase kLineCases[] = {
    {"rightwards", {2, 3}, {6, 3}, {{2, 3}, {3, 3}, {4, 3}, {5, 3}}},
    {"leftwards", {6, 3}, {2, 3}, {{6, 3}, {5, 3}, {4, 3}, {3, 3}}},
    {"downwards", {4, 1}, {4, 5}, {{4, 1}, {4, 2}, {4, 3}, {4, 4}}},
    {"upwards", {4, 5}, {4, 1}, {{4, 5}, {4, 4}, {4, 3}, {4, 2}}},
    {"diagonal down right", {1, 1}, {5, 5}, {{1, 1}, {2, 2}, {3, 3}, {4, 4}}},
    {"diagonal up left", {5, 5}, {1, 1}, {{5, 5}, {4, 4}, {3, 3}, {2, 2}}},
    {"diagonal up right", {1, 5}, {5, 1}, {{1, 5}, {2, 4}, {3, 3}, {4, 2}}},
    {"shallow, halves rounded away from the start", {0, 0}, {4, 2},
     {{0, 0}, {1, 1}, {2, 1}, {3, 2}}},
    {"shallow backwards", {4, 2}, {0, 0}, {{4, 2}, {3, 1}, {2, 1}, {1, 0}}},
    {"steep", {0, 0}, {2, 4}, {{0, 0}, {1, 1}, {1, 2}, {2, 3}}},
    {"single step", {3, 3}, {4, 4}, {{3, 3}}},
    {"zero length", {3, 3}, {3, 3}, {}},
};

// Each case gets a new canvas, so neither pixels nor the current point carry over; the default pen
// is solid black and one pixel wide.
TEST(CanvasLine, PaintsEveryPixelFromTheStartButNotTheEnd) {
    for (const LineCase& c : kLineCases) {
        SCOPED_TRACE(c.name);
        Canvas canvas(8, 8, kGrey);
        canvas.MoveTo(c.from.x, c.from.y);
        canvas.LineTo(c.to.x, c.to.y);
        EXPECT_EQ(PaintedPixels(canvas, kGrey), c.expected);
    }
}

// The corner (5, 1) is left out by the first line and painted as the start of the second, so
// joined lines have no hole; the last end, (5, 5), stays grey.
TEST(CanvasLine, EndBecomesTheNextStart) {
    Canvas canvas(7, 7, kGrey);
    canvas.MoveTo(1, 1);
    canvas.LineTo(5, 1);
    canvas.LineTo(5, 5);
    EXPECT_EQ(Picture(canvas, kLegend), Rows({
                                            ".......",
                                            ".#####.",
                                            ".....#.",
                                            ".....#.",
                                            ".....#.",
                                            ".......",
                                            ".......",
                                        }));
}

// The null pen still moves the current point to (3, 1), where the next line begins after a visible
// pen is selected.
TEST(CanvasLine, NullPenMovesWithoutPainting) {
    Canvas canvas(6, 3, kGrey);
    canvas.SelectPen({PenStyle::Null, 1, kBlack});
    canvas.MoveTo(0, 1);
    canvas.LineTo(3, 1);
    canvas.SelectPen(Pen{});
    canvas.LineTo(6, 1);
    EXPECT_EQ(PaintedPixels(canvas, kGrey), (PixelSet{{3, 1}, {4, 1}, {5, 1}}));
}

// Expected results are whole pictures here, since a wide pen also paints beside the line.
struct WidthCase {
    const char* name;
    int width;
    Point from, to;
    std::string expected;
};

// A pen of width w paints, at each step, a square beginning w / 2 (integer division) pixels left
// of and above the step. Width 2 covers offsets -1..0 and width 3 covers -1..1. The line from (2,
// 3) to (6, 3) has steps at x = 2..5, so width 2 fills columns 1..5 and rows 2..3, while width 3
// fills columns 1..6 and rows 2..4. The end pixel gets no square of its own.
const WidthCase kWidthCases[] = {
    {"width 2 reaches one pixel up and left", 2, {2, 3}, {6, 3},
     Rows({"........", "........", ".#####..", ".#####..", "........", "........"})},
    {"width 3 is centred", 3, {2, 3}, {6, 3},
     Rows({"........", "........", ".######.", ".######.", ".######.", "........"})},
    {"width 2 vertical", 2, {3, 1}, {3, 4},
     Rows({"..##....", "..##....", "..##....", "..##....", "........", "........"})},
    {"width 2 diagonal", 2, {1, 1}, {4, 4},
     Rows({"##......", "###.....", ".###....", "..##....", "........", "........"})},
    {"width 0 counts as 1", 0, {2, 3}, {6, 3},
     Rows({"........", "........", "........", "..####..", "........", "........"})},
    {"negative width counts as 1", -4, {2, 3}, {6, 3},
     Rows({"........", "........", "........", "..####..", "........", "........"})},
};

TEST(CanvasLine, WidePensPaintASquareAtEachPixel) {
    for (const WidthCase& c : kWidthCases) {
        SCOPED_TRACE(c.name);
        Canvas canvas(8, 6, kGrey);
        canvas.SelectPen({PenStyle::Solid, c.width, kBlack});
        canvas.MoveTo(c.from.x, c.from.y);
        canvas.LineTo(c.to.x, c.to.y);
        EXPECT_EQ(Picture(canvas, kLegend), c.expected);
    }
}

TEST(CanvasLine, VeryWidePenIsLimited) {
    // At the widest pen a square spans -128 .. 127, so a pixel at x = -127 reaches column 0
    // only; an unlimited square would cover the whole raster.
    static_assert(Canvas::kMaxPenWidth == 256);
    Canvas canvas(20, 20, kGrey);
    canvas.SelectPen({PenStyle::Solid, INT_MAX, kBlack});
    // The end is excluded, so this is a single step at (-127, 10). Its square spans rows -118..137
    // and so covers the full height of column 0.
    canvas.MoveTo(-127, 10);
    canvas.LineTo(-126, 10);
    PixelSet column;
    for (int y = 0; y < 20; ++y) column.insert({0, y});
    EXPECT_EQ(PaintedPixels(canvas, kGrey), column);
}

// A row of '#' and '.' for the first `length` pixels of a dash pattern starting at `phase`.
std::string DashRow(int phase, int length) {
    std::string row;
    // The pattern repeats every 24 steps, with the first 18 on. With phase 8, i = 0..9 is on,
    // 10..15 is off, and the next dash starts at 16.
    for (int i = 0; i < length; ++i) row += (phase + i) % 24 < 18 ? '#' : '.';
    return row;
}

// Sixty steps make two full periods of 24 and the first 12 pixels of a third dash.
TEST(CanvasLine, DashesAreEighteenOnSixOff) {
    Canvas canvas(60, 1, kGrey);
    canvas.SelectPen({PenStyle::Dash, 1, kBlack});
    canvas.MoveTo(0, 0);
    canvas.LineTo(60, 0);
    EXPECT_EQ(Picture(canvas, kLegend), std::string(18, '#') + std::string(6, '.') +
                                            std::string(18, '#') + std::string(6, '.') +
                                            std::string(12, '#') + "\n");
}

// The pieces cover steps 0..9, 10..20 and 21..59, so one join falls inside a dash and the other
// inside a gap. The result must look like one unbroken line of 60 steps.
TEST(CanvasLine, DashPatternRunsOnAcrossLineToCalls) {
    Canvas joined(60, 1, kGrey);
    joined.SelectPen({PenStyle::Dash, 1, kBlack});
    joined.MoveTo(0, 0);
    joined.LineTo(10, 0);
    joined.LineTo(21, 0);
    joined.LineTo(60, 0);
    EXPECT_EQ(Picture(joined, kLegend), DashRow(0, 60) + "\n");
}

TEST(CanvasLine, DashPatternRunsOnAroundCorners) {
    Canvas canvas(21, 10, kGrey);
    canvas.SelectPen({PenStyle::Dash, 1, kBlack});
    canvas.MoveTo(0, 0);
    canvas.LineTo(20, 0);   // steps 0..19: 18 on, 2 off
    canvas.LineTo(20, 10);  // steps 20..29: 4 off, then on
    PixelSet expected;
    for (int x = 0; x < 18; ++x) expected.insert({x, 0});
    // The corner (20, 0) is step 20 and falls in the gap, so the vertical part first shows at row
    // 4, which is step 24.
    for (int y = 4; y < 10; ++y) expected.insert({20, y});
    EXPECT_EQ(PaintedPixels(canvas, kGrey), expected);
}

TEST(CanvasLine, MoveToRestartsTheDashPattern) {
    Canvas canvas(60, 1, kGrey);
    canvas.SelectPen({PenStyle::Dash, 1, kBlack});
    canvas.MoveTo(0, 0);
    canvas.LineTo(10, 0);
    // Moving to the point the line has already reached still restarts the pattern, so columns
    // 10..27 form a full new dash. Had the pattern run on, the gap would have started at column
    // 18.
    canvas.MoveTo(10, 0);
    canvas.LineTo(60, 0);
    EXPECT_EQ(Picture(canvas, kLegend), DashRow(0, 10) + DashRow(0, 50) + "\n");
}

// Dash lengths are counted in steps along the line, not in painted pixels, so a wider pen eats
// into the gaps: with width 2 the gap of 6 steps shows as 5 pixels.
TEST(CanvasLine, WideDashesPaintSquaresOnTheOnSteps) {
    Canvas canvas(30, 3, kGrey);
    canvas.SelectPen({PenStyle::Dash, 2, kBlack});
    canvas.MoveTo(0, 2);
    canvas.LineTo(30, 2);
    // On steps 0..17 and 24..29; each square also covers the pixel to its left and above.
    const std::string row = std::string(18, '#') + std::string(5, '.') + std::string(7, '#');
    EXPECT_EQ(Picture(canvas, kLegend), std::string(30, '.') + "\n" + row + "\n" + row + "\n");
}

// The origin is added to logical coordinates: logical (3, 0) becomes device (5, 3), which is where
// the second line starts.
TEST(CanvasLine, ViewportOriginShiftsLines) {
    Canvas canvas(8, 8, kGrey);
    canvas.SetViewportOrigin(2, 3);
    canvas.MoveTo(0, 0);
    canvas.LineTo(3, 0);
    canvas.LineTo(3, 2);
    EXPECT_EQ(PaintedPixels(canvas, kGrey), (PixelSet{{2, 3}, {3, 3}, {4, 3}, {5, 3}, {5, 4}}));
}

// The raster op replaces the pen's colour at drawing time without altering the pen, so the second
// line is red again once CopyPen is restored. The setter returns the previous op, which lets a
// caller put it back.
TEST(CanvasLine, WhiteRasterOpPaintsLinesWhite) {
    Canvas canvas(6, 3, kGrey);
    canvas.SelectPen({PenStyle::Solid, 1, kRed});
    EXPECT_EQ(canvas.SetRasterOp(RasterOp::White), RasterOp::CopyPen);
    canvas.MoveTo(1, 1);
    canvas.LineTo(5, 1);
    EXPECT_EQ(canvas.SetRasterOp(RasterOp::CopyPen), RasterOp::White);
    canvas.MoveTo(1, 2);
    canvas.LineTo(3, 2);
    EXPECT_EQ(Picture(canvas, kLegend), Rows({"......", ".wwww.", ".rr..."}));
}

// One line on a window of a larger canvas must paint exactly what the larger canvas shows
// there, however far outside the window the line begins and ends.
struct ClipCase {
    const char* name;
    Pen pen;
    Point from, to;
};

// The compared window shows columns 12..21 and rows 14..21 of the large canvas. The dashed lines
// start outside it, so their phase has to include steps that are never painted there, and the wide
// pens can reach into it from a step beyond its edge.
const ClipCase kClipCases[] = {
    {"horizontal through", {PenStyle::Solid, 1, kBlack}, {-5, 17}, {45, 17}},
    {"vertical through", {PenStyle::Solid, 1, kBlack}, {18, 45}, {18, -5}},
    {"shallow through", {PenStyle::Solid, 1, kBlack}, {0, 3}, {39, 31}},
    {"steep backwards", {PenStyle::Solid, 1, kBlack}, {30, 39}, {11, 0}},
    {"ends inside", {PenStyle::Solid, 1, kBlack}, {2, 37}, {19, 20}},
    {"dashed", {PenStyle::Dash, 1, kBlack}, {0, 0}, {39, 35}},
    {"wide along an edge", {PenStyle::Solid, 3, kBlack}, {0, 14}, {39, 15}},
    {"wide dashed", {PenStyle::Dash, 4, kBlack}, {39, 2}, {3, 39}},
};

TEST(CanvasLine, ClippedLinesMatchTheUnclippedPixels) {
    constexpr int kLeft = 12;
    constexpr int kTop = 14;
    for (const ClipCase& c : kClipCases) {
        SCOPED_TRACE(c.name);
        Canvas whole(40, 40, kGrey);
        Canvas window(10, 8, kGrey);
        // The negative origin puts logical (12, 14) at the window's pixel (0, 0), so both canvases
        // can be given the same logical coordinates.
        window.SetViewportOrigin(-kLeft, -kTop);
        for (Canvas* canvas : {&whole, &window}) {
            canvas->SelectPen(c.pen);
            canvas->MoveTo(c.from.x, c.from.y);
            canvas->LineTo(c.to.x, c.to.y);
        }
        for (int y = 0; y < window.Height(); ++y) {
            for (int x = 0; x < window.Width(); ++x) {
                EXPECT_EQ(window.Pixel(x, y), whole.Pixel(x + kLeft, y + kTop))
                    << "at " << x << ", " << y;
            }
        }
    }
}

// The line has 4000000000 steps, more than a 32-bit int can hold, so neither its length nor a step
// number may be computed in int.
TEST(CanvasLine, HugeHorizontalLineCoversItsRow) {
    Canvas canvas(9, 7, kGrey);
    canvas.MoveTo(-2000000000, 5);
    canvas.LineTo(2000000000, 5);
    PixelSet row;
    for (int x = 0; x < 9; ++x) row.insert({x, 5});
    EXPECT_EQ(PaintedPixels(canvas, kGrey), row);
}

// Rounding must stay exact after two billion steps; an error of one would move the diagonal off
// (k, k). The raster has 7 rows, so the line leaves it after (6, 6).
TEST(CanvasLine, HugeDiagonalCrossesTheRasterExactly) {
    Canvas canvas(9, 7, kGrey);
    canvas.MoveTo(-2000000000, -2000000000);
    canvas.LineTo(2000000000, 2000000000);
    PixelSet diagonal;
    for (int k = 0; k < 7; ++k) diagonal.insert({k, k});
    EXPECT_EQ(PaintedPixels(canvas, kGrey), diagonal);
}

TEST(CanvasLine, HugeSteepLineStepsWhereTheMathSays) {
    // From (0, -2e9) to (1, 2e9): the half-way step (y = 0) rounds to x = 1.
    Canvas canvas(4, 4, kGrey);
    canvas.MoveTo(0, -2000000000);
    canvas.LineTo(1, 2000000000);
    EXPECT_EQ(PaintedPixels(canvas, kGrey), (PixelSet{{1, 0}, {1, 1}, {1, 2}, {1, 3}}));
    // Just above the half-way row, logical y = -1 is step 1999999999 of 4000000000. That is
    // slightly under one half, so x is still 0 in these four rows.
    Canvas above(4, 4, kGrey);
    above.SetViewportOrigin(0, 4);  // device rows 0..3 are logical -4..-1
    above.MoveTo(0, -2000000000);
    above.LineTo(1, 2000000000);
    EXPECT_EQ(PaintedPixels(above, kGrey), (PixelSet{{0, 0}, {0, 1}, {0, 2}, {0, 3}}));
}

// The steps left of the raster count towards the pattern although they paint nothing. Column 0 is
// at position 8 of the 24, so ten pixels of the current dash remain before the gap in columns
// 10..15.
TEST(CanvasLine, HugeDashedLineKeepsItsPhaseWhereItEnters) {
    Canvas canvas(50, 1, kGrey);
    canvas.SelectPen({PenStyle::Dash, 1, kBlack});
    canvas.MoveTo(-2000000000, 0);
    canvas.LineTo(100, 0);
    // Device x is step 2e9 + x of the line, and 2e9 mod 24 = 8.
    EXPECT_EQ(Picture(canvas, kLegend), DashRow(8, 50) + "\n");
}

// Row -1 and column 9 are the nearest ones outside a 9 × 7 raster, so a clip limit wrong by one
// would paint here.
TEST(CanvasLine, HugeLineOutsideTheRasterPaintsNothing) {
    Canvas canvas(9, 7, kGrey);
    canvas.MoveTo(-2000000000, -1);
    canvas.LineTo(2000000000, -1);
    canvas.MoveTo(9, 2000000000);
    canvas.LineTo(9, -2000000000);
    EXPECT_EQ(PaintedPixels(canvas, kGrey), PixelSet{});
}

// There is no expectation on the pixels: the test passes if the calls finish without a crash or a
// sanitizer report.
TEST(CanvasLine, ExtremeEndsAndOriginsDoNotOverflow) {
    // The sanitizer build catches overflow; the drawing itself must simply stay in bounds.
    const int values[] = {INT_MIN, -1, 0, 5, INT_MAX};
    for (int origin : values) {
        Canvas canvas(6, 6, kGrey);
        // Halving before negating keeps the value in range, since -INT_MIN does not fit in an int.
        canvas.SetViewportOrigin(origin, -(origin / 2));
        canvas.SelectPen({PenStyle::Dash, 3, kBlack});
        for (int a : values) {
            for (int b : values) {
                canvas.MoveTo(a, b);
                canvas.LineTo(b, a);
                // Continuing without a MoveTo makes the dash position add up over two long lines,
                // each of which can have up to 2^32 - 1 steps.
                canvas.LineTo(INT_MAX, INT_MIN);
            }
        }
    }
}

}  // namespace
}  // namespace korvi
