/*
 * Paints rectangles on a 40 × 32 canvas and compares the outcome with sets of painted pixels, with
 * a reference canvas drawn directly, or with recorded text calls. The base fixture supplies the
 * table, view and canvas; world y grows upward and client rows downward, so at its scale a row is
 * 30 − y. Two corner rules run side by side and must not be mixed: DrawRectangle and DrawSide
 * round to the nearest pixel, while HighlightRectangle and the boundary labels truncate.
 */
#include "model/RectDrawing.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "model/BoundaryKind.h"
#include "platform/CanvasPicture.h"
#include "platform/headless/RecordingTextRasterizer.h"

namespace korvi {
namespace {

using test::PaintedPixels;
using test::Picture;
using test::PixelSet;
using test::Rows;

// Distinct colours per table entry, so a pixel tells which entry painted it.
const MaterialColourTable kColours = {kBlack,          Rgb(0, 0, 255),   Rgb(0, 255, 0),  Rgb(255, 0, 0),
                                      Rgb(255, 255, 0), Rgb(0, 255, 255), Rgb(255, 0, 255), Rgb(128, 128, 128)};

// '#' outline, '.' white; the materials by their digit.
const test::Legend kLegend = {{kBlack, '#'},       {kWhite, '.'},      {kColours[1], '1'}, {kColours[2], '2'},
                              {kColours[3], '3'},  {kColours[4], '4'}, {kColours[5], '5'}, {kColours[6], '6'},
                              {kColours[7], '7'}};

// Each test gets a fresh table, view and canvas. Derived fixtures either call this SetUp and then
// override parts of the view, or change the view inside the test body.
class RectDrawingTest : public ::testing::Test {
protected:
    /// A view at 1 mm per pixel whose client row `top` is world y = 0.
    void SetUp() override {
        view.Scale = 1.0f;
        view.ViewLeft = 0;
        view.ViewTop = 30;
    }

    // Writes world corners straight into a new slot, without the screen conversion and 10 mm snap
    // of Rect::Add, so tests can use fractional edges. The fields not set here keep what
    // AppendSlot gives them. Returns the slot index that the drawing calls expect.
    int AddRect(float x1, float y1, float x2, float y2, int material, int nx = 1, int ny = 1) {
        const int i = table->AppendSlot();
        RectItem& r = table->Item(i);
        r.X1 = x1;
        r.Y1 = y1;
        r.X2 = x2;
        r.Y2 = y2;
        r.Material = static_cast<std::int8_t>(material);
        r.NX = nx;
        r.NY = ny;
        return i;
    }

    // Kept on the heap because the table is large: its 500 records of 276 bytes alone take 138000
    // bytes.
    std::unique_ptr<Rect> table = std::make_unique<Rect>();
    ViewGeometry view;
    Canvas canvas{40, 32};
};

// Builds the one-pixel outline with both end columns and both end rows included. The corners are
// inserted twice, which a set absorbs.
PixelSet Frame(int l, int r, int t, int b) {
    PixelSet set;
    for (int x = l; x <= r; ++x) set.insert({x, t}), set.insert({x, b});
    for (int y = t; y <= b; ++y) set.insert({l, y}), set.insert({r, y});
    return set;
}

TEST_F(RectDrawingTest, OutlinesColumnsLAndRAndRowsTAndB) {
    // World x 5..15, y 5..20 with the client row 30 at y = 0: L 5, R 15, B 25, T 10.
    const int i = AddRect(5, 5, 15, 20, 0);
    DrawRectangle(*table, i, canvas, view, kColours, 0);
    // Material 0 fills white, so the outline is all that differs from the white canvas. The edges
    // at 15 and 25 count as painted, so the outline includes the right column and the bottom row.
    EXPECT_EQ(PaintedPixels(canvas, kWhite), Frame(5, 15, 10, 25));
    EXPECT_EQ(canvas.Pixel(5, 25), kBlack);
}

// One horizontal extent with the columns expected under each rule: nearest means adding 0.5 and
// then truncating, truncated means cutting the fraction directly.
struct CornerCase {
    const char* name;
    float scale;
    int viewLeft;
    float x1, x2;
    int nearestL, nearestR;
    int truncatedL, truncatedR;
};

// Takes its fixture from RectDrawingTest and adds only the parameter interface, since
// TestWithParam would bring in a second Test base.
class CornerRuleTest : public RectDrawingTest, public ::testing::WithParamInterface<CornerCase> {};

TEST_P(CornerRuleTest, DrawingRoundsToTheNearestPixelAndHighlightingTruncates) {
    const CornerCase& c = GetParam();
    view.Scale = c.scale;
    view.ViewLeft = c.viewLeft;
    // The rows run from −10 to 20 at scale 1 and from 10 to 25 at scale 2, so row 15 crosses both
    // vertical edges without touching the top or bottom line.
    const int i = AddRect(c.x1, 10, c.x2, 40, 1);  // row 15 lies inside at both scales

    DrawRectangle(*table, i, canvas, view, kColours, 0);
    EXPECT_EQ(canvas.Pixel(c.nearestL, 15), kBlack);
    EXPECT_EQ(canvas.Pixel(c.nearestR, 15), kBlack);
    // Checking the neighbour outside each edge pins its exact column. For negative_client_x this
    // asks for column −1, which has to read as white.
    EXPECT_EQ(canvas.Pixel(c.nearestL - 1, 15), kWhite);
    EXPECT_EQ(canvas.Pixel(c.nearestR + 1, 15), kWhite);

    // Without this the rounded outline would remain and the truncated one could not be told from
    // it.
    canvas.Clear();
    HighlightRectangle(*table, i, canvas, view, kColours);
    EXPECT_EQ(canvas.Pixel(c.truncatedL, 15), kBlack);
    EXPECT_EQ(canvas.Pixel(c.truncatedR, 15), kBlack);
    EXPECT_EQ(canvas.Pixel(c.truncatedL - 1, 15), kWhite);
    EXPECT_EQ(canvas.Pixel(c.truncatedR + 1, 15), kWhite);
}

// With upper_halves, 4.6 gives 5 when rounded but 4 when truncated, and 20.5 gives 21 and 20. The
// scaled case reaches the same columns through 29 / 2 − 10 = 4.5 and 61 / 2 − 10 = 20.5.
INSTANTIATE_TEST_SUITE_P(
    Corners, CornerRuleTest,
    ::testing::Values(CornerCase{"whole_pixels", 1.0f, 0, 4, 20, 4, 20, 4, 20},
                      CornerCase{"upper_halves", 1.0f, 0, 4.6f, 20.5f, 5, 21, 4, 20},
                      CornerCase{"lower_halves", 1.0f, 0, 4.4f, 20.4f, 4, 20, 4, 20},
                      // At 2 mm per pixel with the window's left edge at pixel 10: 30 / 2 − 10 = 5.
                      CornerCase{"scaled_and_scrolled", 2.0f, 10, 29, 61, 5, 21, 4, 20},
                      // Left of the window the truncation goes toward zero: −0.6 + 0.5 → 0, −0.6 → 0.
                      CornerCase{"negative_client_x", 1.0f, 10, 9.4f, 30.6f, 0, 21, 0, 20}),
    [](const auto& info) { return std::string(info.param.name); });

// Each line is worked out from the edge as k times the extent divided by the cell count, so
// rounding does not add up. The third row is 45 / 4 = 11 above 25, at 14; stepping by 15 / 4 = 3
// would put it at 16.
TEST_F(RectDrawingTest, PlacesMeshLinesByDivisionTruncatingTowardZero) {
    // L 2, R 12, T 10, B 25. Columns 2 + 10k/3: 5, 8. Rows 25 + (−15k)/4 truncated: 22, 18, 14
    // (flooring would give 21, 17, 13).
    const int i = AddRect(2, 5, 12, 20, 0, 3, 4);
    DrawRectangle(*table, i, canvas, view, kColours, 1);
    PixelSet expected = Frame(2, 12, 10, 25);
    // Three columns of cells need two inner lines and four rows need three. The lines run the full
    // length between the outlines, ends included.
    for (int y = 10; y <= 25; ++y) expected.insert({5, y}), expected.insert({8, y});
    for (int x = 2; x <= 12; ++x) expected.insert({x, 22}), expected.insert({x, 18}), expected.insert({x, 14});
    EXPECT_EQ(PaintedPixels(canvas, kWhite), expected);
}

TEST_F(RectDrawingTest, DrawsNoMeshLinesWithoutTheMeshOrForASingleCell) {
    // Covers the two ways to get no lines: several cells with the mesh switched off, and the mesh
    // switched on for a single cell.
    const int meshed = AddRect(2, 5, 12, 20, 0, 3, 4);
    const int single = AddRect(20, 5, 30, 20, 0, 1, 1);
    DrawRectangle(*table, meshed, canvas, view, kColours, 0);
    DrawRectangle(*table, single, canvas, view, kColours, 1);
    PixelSet expected = Frame(2, 12, 10, 25);
    // The frames lie apart, at columns 2..12 and 20..30, so no pixel of one hides an error in the
    // other.
    expected.merge(Frame(20, 30, 10, 25));
    EXPECT_EQ(PaintedPixels(canvas, kWhite), expected);
}

TEST_F(RectDrawingTest, OnePixelWideRectangleDrawsItsMeshOnItsOwnOutline) {
    // R − L = 1, so every one of the nine mesh columns falls on L.
    const int i = AddRect(5, 5, 6, 20, 3, 10, 1);
    DrawRectangle(*table, i, canvas, view, kColours, 1);
    const std::string withMesh = Picture(canvas, kLegend);
    canvas.Clear();
    DrawRectangle(*table, i, canvas, view, kColours, 0);
    EXPECT_EQ(withMesh, Picture(canvas, kLegend));
    // Columns 5 and 6 are both outline, so there is no interior left where the hatch of material 3
    // could show.
    EXPECT_EQ(PaintedPixels(canvas, kWhite), Frame(5, 6, 10, 25));
}

// Shared by two tests, one judging the painted pixels and one the brush itself. For a Solid entry
// the hatch value is not looked at.
struct HatchCase {
    int material;
    BrushKind kind;
    HatchStyle hatch;
};

class MaterialHatchTest : public RectDrawingTest, public ::testing::WithParamInterface<HatchCase> {};

TEST_P(MaterialHatchTest, FillsWithTheMaterialsHatchInItsColour) {
    const HatchCase& c = GetParam();
    const int i = AddRect(3, 4, 35, 28, c.material);
    DrawRectangle(*table, i, canvas, view, kColours, 0);

    // The expected picture is drawn with plain canvas calls, so a wrong hatch style, colour or
    // offset shows up as a different picture.
    Canvas reference(40, 32);
    // Falling back to entry 0 keeps the index inside the colour table for numbers such as −1 and
    // 127.
    const bool inTable = c.material >= 1 && c.material <= 7;
    reference.SelectBrush(c.kind == BrushKind::Hatched
                              ? Brush::Hatch(c.hatch, kColours[static_cast<std::size_t>(inTable ? c.material : 0)])
                              : Brush::White());
    // The right and bottom bounds are exclusive: 36 and 27 paint edges at column 35 and row 26,
    // which match world x 35 and y 4. The top edge is at 30 − 28 = 2.
    reference.Rectangle(3, 27, 36, 2);
    EXPECT_EQ(Picture(canvas, kLegend), Picture(reference, kLegend));
}

TEST_P(MaterialHatchTest, IsTheBrushTheDialogIconsUseToo) {
    const HatchCase& c = GetParam();
    const Brush brush = MaterialHatch(c.material, kColours);
    EXPECT_EQ(brush.kind, c.kind);
    if (c.kind == BrushKind::Hatched) {
        EXPECT_EQ(brush.hatch, c.hatch);
        // Indexing by the material is in range here because the hatched cases run from 1 to 7.
        EXPECT_EQ(brush.colour, kColours[static_cast<std::size_t>(c.material)]);
    } else {
        EXPECT_EQ(brush.colour, kWhite);
    }
}

// The three hatches repeat in turn, so 1, 4 and 7 share a style and differ by colour. The numbers
// 0, 8, −1 and 127 lie outside the catalogue and must give plain white.
INSTANTIATE_TEST_SUITE_P(
    Materials, MaterialHatchTest,
    ::testing::Values(HatchCase{1, BrushKind::Hatched, HatchStyle::ForwardDiagonal},
                      HatchCase{2, BrushKind::Hatched, HatchStyle::BackwardDiagonal},
                      HatchCase{3, BrushKind::Hatched, HatchStyle::DiagonalCross},
                      HatchCase{4, BrushKind::Hatched, HatchStyle::ForwardDiagonal},
                      HatchCase{5, BrushKind::Hatched, HatchStyle::BackwardDiagonal},
                      HatchCase{6, BrushKind::Hatched, HatchStyle::DiagonalCross},
                      HatchCase{7, BrushKind::Hatched, HatchStyle::ForwardDiagonal},
                      HatchCase{0, BrushKind::Solid, {}}, HatchCase{8, BrushKind::Solid, {}},
                      HatchCase{-1, BrushKind::Solid, {}}, HatchCase{127, BrushKind::Solid, {}}),
    [](const auto& info) {
        // GoogleTest allows only letters, digits and underscores in these names, so the minus sign
        // is spelled out.
        return "material_" + std::string(info.param.material < 0 ? "minus_" : "") +
               std::to_string(info.param.material < 0 ? -info.param.material : info.param.material);
    });

TEST_F(RectDrawingTest, HatchGapsTakeTheBackgroundColour) {
    // This colour differs from the hatch colour and from white, so a gap can be told both from a
    // hatch line and from an unpainted pixel.
    canvas.SetBackgroundColour(kColours[7]);
    const int i = AddRect(3, 4, 35, 28, 1);
    DrawRectangle(*table, i, canvas, view, kColours, 0);
    EXPECT_EQ(canvas.Pixel(8, 8), kColours[1]);   // on a forward diagonal: x − y ≡ 0 (mod 8)
    EXPECT_EQ(canvas.Pixel(9, 8), kColours[7]);   // between two
}

TEST_F(RectDrawingTest, HighlightFillsSolidInTheMaterialColourWithItsMesh) {
    const int i = AddRect(2, 5, 12, 20, 4, 2, 1);
    HighlightRectangle(*table, i, canvas, view, kColours);
    // A picture row is 40 characters and a line break, hence 41. The slice starts at row 10, the
    // top edge, and takes three rows. Two cells put the mesh line at column 2 + 10 / 2 = 7.
    EXPECT_EQ(Picture(canvas, kLegend).substr(41 * 10, 41 * 3), Rows({
                                                                   "..###########...........................",
                                                                   "..#4444#4444#...........................",
                                                                   "..#4444#4444#...........................",
                                                               }));
}

TEST_F(RectDrawingTest, HighlightOfAMaterialOutsideTheCatalogueFillsWhite) {
    // Material 9 has no entry among the eight colours, so the fill must fall back to white and
    // leave just the outline visible.
    const int i = AddRect(2, 5, 12, 20, 9);
    HighlightRectangle(*table, i, canvas, view, kColours);
    EXPECT_EQ(PaintedPixels(canvas, kWhite), Frame(2, 12, 10, 25));
}

TEST_F(RectDrawingTest, LaterSlotsPaintOverEarlierOnesAndDeletedSlotsAreSkipped) {
    AddRect(2, 5, 20, 25, 1);   // columns 2..20
    AddRect(12, 5, 30, 25, 2);  // columns 12..30, over the first from 12 to 20
    // Placed last and nearly as large as the canvas, so if it were painted it would cover both
    // live rectangles.
    const int deleted = AddRect(0, 0, 39, 29, 3);
    table->MarkDeleted(deleted);
    DrawAllRectangles(*table, canvas, view, kColours, 0);

    EXPECT_EQ(canvas.Pixel(12, 15), kBlack);      // the second's left edge crosses the first
    // White here shows that the later rectangle paints its gaps too; otherwise the diagonal of the
    // first would shine through.
    EXPECT_EQ(canvas.Pixel(16, 16), kWhite);      // a forward diagonal of the first, a gap of the second
    EXPECT_EQ(canvas.Pixel(16, 15), kColours[2]); // x + y ≡ 7 (mod 8): the second's hatch
    EXPECT_EQ(canvas.Pixel(8, 8), kColours[1]);   // the first alone
    EXPECT_EQ(canvas.Pixel(0, 15), kWhite);       // the deleted one would have outlined it
    EXPECT_EQ(canvas.Pixel(39, 15), kWhite);
}

TEST_F(RectDrawingTest, SharedEdgesArePaintedByEachRectangle) {
    // The right edge of this rectangle and the left edge of the next both fall on column 12.
    // Painting the second must not break the common line with its fill.
    AddRect(2, 5, 12, 20, 1);
    AddRect(12, 5, 22, 20, 2);
    DrawAllRectangles(*table, canvas, view, kColours, 0);
    for (int y = 10; y <= 25; ++y) EXPECT_EQ(canvas.Pixel(12, y), kBlack) << "row " << y;
}

TEST_F(RectDrawingTest, RestoresPenAndBrushAndLeavesCopyPen) {
    // Pen and brush are chosen unlike anything the drawing calls need, so a forgotten restore
    // cannot pass by chance.
    const Pen pen{PenStyle::Dash, 3, kColours[5]};
    const Brush brush = Brush::Hatch(HatchStyle::DiagonalCross, kColours[6]);
    const int i = AddRect(2, 5, 12, 20, 1, 2, 2);
    // Pen and brush must come back as the caller left them. The raster operation is the exception:
    // it ends as CopyPen whatever it was before.
    const auto expectRestored = [&](const char* what) {
        EXPECT_EQ(canvas.CurrentPen().style, pen.style) << what;
        EXPECT_EQ(canvas.CurrentPen().width, pen.width) << what;
        EXPECT_EQ(canvas.CurrentPen().colour, pen.colour) << what;
        EXPECT_EQ(canvas.CurrentBrush().kind, brush.kind) << what;
        EXPECT_EQ(canvas.CurrentBrush().colour, brush.colour) << what;
        EXPECT_EQ(canvas.CurrentBrush().hatch, brush.hatch) << what;
        EXPECT_EQ(canvas.CurrentRasterOp(), RasterOp::CopyPen) << what;
    };
    canvas.SelectPen(pen);
    canvas.SelectBrush(brush);

    canvas.SetRasterOp(RasterOp::White);
    DrawRectangle(*table, i, canvas, view, kColours, 1);
    expectRestored("DrawRectangle");
    // Has to be set again before each call, because the previous one leaves CopyPen and would hide
    // a function that does not set it.
    canvas.SetRasterOp(RasterOp::White);
    HighlightRectangle(*table, i, canvas, view, kColours);
    expectRestored("HighlightRectangle");
    canvas.SetRasterOp(RasterOp::White);
    DrawSide(*table, i, canvas, view, kColours, Left, 3);
    expectRestored("DrawSide");
}

TEST_F(RectDrawingTest, OutlineUsesTheRecordsPenStyle) {
    const int i = AddRect(2, 5, 35, 20, 0);
    // The style stored in the record decides the outline. With material 0 the fill is white as
    // well, so nothing visible remains.
    table->Item(i).PenStyle = 5;  // no pen: only the white fill
    DrawRectangle(*table, i, canvas, view, kColours, 0);
    EXPECT_TRUE(PaintedPixels(canvas, kWhite).empty());
}

// Raising ViewTop to 200 moves the labels to rows beyond the small canvas. That does not matter,
// because these tests look at the recorded text calls and not at pixels.
class BoundaryLabelTest : public RectDrawingTest {
protected:
    void SetUp() override {
        // Must come first: it sets ViewTop to 30, which the next line replaces, and supplies the
        // scale and left edge.
        RectDrawingTest::SetUp();
        view.ViewTop = 200;
        canvas.SetTextRasterizer(&text);
    }
    RecordingTextRasterizer text;
};

TEST_F(BoundaryLabelTest, WritesEachConditionAtItsSideWithTruncatedCorners) {
    // L = trunc(100.7) = 100, R = trunc(150.9) = 150, B = trunc(200 − 60.2) = 139,
    // T = trunc(200 − 90.6) = 109, mid = 124.
    const int i = AddRect(100.7f, 60.2f, 150.9f, 90.6f, 1);
    // The numbers are printed at fixed widths, so a text's length depends on its kind. The left
    // label is 8 characters, so it starts 56 pixels before L and ends at the side. The right one
    // starts 5 pixels after R, the bottom one 5 below B and the top one 20 above T.
    RectItem& r = table->Item(i);
    r.Kind[Left] = FirstKind;
    r.Temp[Left] = 20.0f;
    r.Kind[Bottom] = SecondKind;
    r.Flux[Bottom] = 12.5f;
    r.Kind[Right] = ThirdKind;
    r.Temp[Right] = -10.0f;
    r.Alpha[Right] = 23.0f;
    // An Undefined side is labelled like one of the third kind, with whatever values it holds.
    r.Kind[Top] = Undefined;
    r.Temp[Top] = -1.0f;
    r.Alpha[Top] = -1.0f;

    DrawBoundaryLabels(*table, i, canvas, view);

    using Call = RecordingTextRasterizer::Call;
    const std::vector<Call> expected = {
        {100 - 7 * 8, 124 - 6, "Tb= 20.0", kBlack, kWhite},
        {100, 139 + 5, "q = 12.5", kBlack, kWhite},
        {150 + 5, 124 - 6, "Tf=-10.00 Alpha= 23.0", kBlack, kWhite},
        {100, 109 - 20, "Tf= -1.00 Alpha= -1.0", kBlack, kWhite},
    };
    EXPECT_EQ(text.Calls(), expected);
    // Each text fits the box a right-click erases: 7 pixels per character.
    for (int side = Left; side <= Top; ++side) {
        // Indexing the calls by side works because each of the four sides wrote a label, in the
        // order Left to Top.
        const auto box = table->LabelBox(i, side, view);
        ASSERT_TRUE(box);
        EXPECT_EQ(box->Width(), 7 * static_cast<int>(text.Calls()[static_cast<std::size_t>(side)].text.size()));
    }
}

TEST_F(BoundaryLabelTest, SkipsInternalSidesAndUsesTheCurrentTextColours) {
    const int i = AddRect(100, 60, 150, 90, 1);
    RectItem& r = table->Item(i);
    r.Kind[Bottom] = FirstKind;
    // 5.25 is exact in binary, so printing one decimal is a tie; it goes to the even digit and
    // gives 5.2.
    r.Temp[Bottom] = 5.25f;
    canvas.SetTextColour(kColours[3]);
    canvas.SetBackgroundMode(BackgroundMode::Transparent);

    DrawBoundaryLabels(*table, i, canvas, view);

    ASSERT_EQ(text.Calls().size(), 1u);
    // Transparent mode is recorded as no background colour. The row is 200 − 60 + 5 = 145.
    EXPECT_EQ(text.Calls()[0], (RecordingTextRasterizer::Call{100, 145, "Tb=  5.2", kColours[3], std::nullopt}));
}

struct SideCase {
    int side;
    int x0, y0, x1, y1;  // the line, from the nearest-pixel corners L 5, R 15, B 25, T 10
};

class DrawSideTest : public RectDrawingTest, public ::testing::WithParamInterface<SideCase> {};

TEST_P(DrawSideTest, DrawsTheSideTwoPixelsWideInTheChosenColour) {
    const SideCase& c = GetParam();
    // Fractions are chosen so that truncating would miss: 4.6 becomes 5, 14.5 becomes 15, and 30 −
    // 5.4 = 24.6 becomes 25.
    const int i = AddRect(4.6f, 5.4f, 14.5f, 20.0f, 1);
    DrawSide(*table, i, canvas, view, kColours, c.side, 3);

    Canvas reference(40, 32);
    reference.SelectPen({PenStyle::Solid, 2, kColours[3]});
    reference.MoveTo(c.x0, c.y0);
    reference.LineTo(c.x1, c.y1);
    EXPECT_EQ(Picture(canvas, kLegend), Picture(reference, kLegend));
    // Two pixels across the line.
    const bool vertical = c.x0 == c.x1;
    // A pen two pixels wide covers the line's own column or row and the one before it. The samples
    // at row 20 and column 10 stay clear of the line ends.
    EXPECT_EQ(canvas.Pixel(vertical ? c.x0 - 1 : 10, vertical ? 20 : c.y0 - 1), kColours[3]);
    EXPECT_EQ(canvas.Pixel(vertical ? c.x0 : 10, vertical ? 20 : c.y0), kColours[3]);
}

// Upright sides are drawn from bottom to top and level ones from left to right.
INSTANTIATE_TEST_SUITE_P(Sides, DrawSideTest,
                         ::testing::Values(SideCase{Left, 5, 25, 5, 10}, SideCase{Bottom, 5, 25, 15, 25},
                                           SideCase{Right, 15, 25, 15, 10}, SideCase{Top, 5, 10, 15, 10}),
                         [](const auto& info) { return "side_" + std::to_string(info.param.side); });

TEST_F(RectDrawingTest, DrawSideDrawsNothingForAnotherSideOrColour) {
    const int i = AddRect(5, 5, 15, 20, 1);
    // Sides run from 0 to 3 and the table has colours 0 to 7, so each call has one argument just
    // outside its range and must return without painting.
    DrawSide(*table, i, canvas, view, kColours, 4, 3);
    DrawSide(*table, i, canvas, view, kColours, -1, 3);
    DrawSide(*table, i, canvas, view, kColours, Left, 8);
    DrawSide(*table, i, canvas, view, kColours, Left, -1);
    EXPECT_TRUE(PaintedPixels(canvas, kWhite).empty());
}

}  // namespace
}  // namespace korvi
