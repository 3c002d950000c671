#include "results/ColourMap.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

#include "support/SectionOnMesh.h"
#include "platform/headless/RecordingTextRasterizer.h"

namespace korvi {
namespace {

using test::SideValue;

// One rectangle (0, 0)–(100, 100) with a single cell, at scale 1 with the world's y = 100 at the
// window's top: sample columns and rows lie at pixels 0, 50 and 100.
class ColourMapTest : public ::testing::Test {
protected:
    std::unique_ptr<TempField> ws = std::make_unique<TempField>();
    ViewGeometry view;
    Canvas canvas{120, 120};

    void SetUp() override {
        view.ViewTop = 100;
        test::AddRect(*ws, 0, 0, 100, 100, 1, 1);
        test::LayOutMesh(*ws);
    }

    /// Every sample of the record set to t.
    void Uniform(float t) {
        test::NodeAt(*ws, 50, 50) = t;
        for (int side = Left; side <= Top; ++side)
            for (int m = 0; m <= 2; ++m) SideValue(*ws, 0, side, m) = t;
    }

    /// Left segment 0, right segment 100, the cell and the top and bottom middles 50: the
    /// temperature rises from left to right.
    void RisingToTheRight() {
        Uniform(50);
        for (int m = 0; m <= 2; ++m) {
            SideValue(*ws, 0, Left, m) = 0;
            SideValue(*ws, 0, Right, m) = 100;
        }
    }

    /// Top segment 100 (ends included), bottom 0, the middle row 50: falling downwards.
    void FallingDownwards() {
        Uniform(50);
        for (int m = 0; m <= 2; ++m) {
            SideValue(*ws, 0, Top, m) = 100;
            SideValue(*ws, 0, Bottom, m) = 0;
        }
        for (int side : {Left, Right}) {
            SideValue(*ws, 0, side, 0) = 100;
            SideValue(*ws, 0, side, 2) = 0;
        }
    }

    Colour PaletteAt(int i) const { return ws->Palette[static_cast<std::size_t>(i)]; }
};

struct UniformCase {
    float temperature, low, high;
    int entry;
};

class ColourMapUniformTest : public ColourMapTest, public ::testing::WithParamInterface<UniformCase> {};

TEST_P(ColourMapUniformTest, PaintsEveryPixelOfTheRectangleInTheEntryOfItsTemperature) {
    const UniformCase& c = GetParam();
    Uniform(c.temperature);
    DrawColourMap(*ws, canvas, view, c.low, c.high);
    for (auto [x, y] : {std::pair{0, 0}, {100, 100}, {50, 50}, {3, 97}}) {
        EXPECT_EQ(canvas.Pixel(x, y), PaletteAt(c.entry)) << x << "," << y;
    }
    EXPECT_EQ(canvas.Pixel(101, 50), kWhite);
    EXPECT_EQ(canvas.Pixel(50, 101), kWhite);
}

INSTANTIATE_TEST_SUITE_P(Temperatures, ColourMapUniformTest,
                         ::testing::Values(UniformCase{60, 0, 120, 600}, UniformCase{-5, 0, 120, 0},
                                           UniformCase{130, 0, 120, 1199}, UniformCase{20, -40, 80, 600},
                                           UniformCase{0, 0, 120, 0}, UniformCase{120, 0, 120, 1199}));

TEST_F(ColourMapTest, InterpolatesBetweenTheSidesAndTheCell) {
    RisingToTheRight();
    DrawColourMap(*ws, canvas, view, 0, 120);
    EXPECT_EQ(canvas.Pixel(25, 30), PaletteAt(250));  // halfway between the left side (0) and the cell (50)
    EXPECT_EQ(canvas.Pixel(75, 80), PaletteAt(750));
    EXPECT_EQ(canvas.Pixel(0, 10), PaletteAt(0));
}

TEST_F(ColourMapTest, EqualBoundsSplitTheMapIntoTwoColoursAtTheBound) {
    RisingToTheRight();
    DrawColourMap(*ws, canvas, view, 50, 50);
    EXPECT_EQ(canvas.Pixel(25, 30), PaletteAt(0));
    EXPECT_EQ(canvas.Pixel(50, 30), PaletteAt(0));
    EXPECT_EQ(canvas.Pixel(75, 30), PaletteAt(1199));
}

TEST_F(ColourMapTest, ATemperatureThatIsNotANumberTakesTheColdestColour) {
    Uniform(std::numeric_limits<float>::quiet_NaN());
    DrawColourMap(*ws, canvas, view, -40, 80);
    EXPECT_EQ(canvas.Pixel(50, 50), PaletteAt(0));
}

TEST_F(ColourMapTest, SkipsDeletedRectanglesAndThoseWithoutAPlaceInTheMesh) {
    Uniform(20);
    ws->Rects.MarkDeleted(0);
    DrawColourMap(*ws, canvas, view, -40, 80);
    EXPECT_EQ(canvas.Pixel(50, 50), kWhite);

    ws->Rects.SlotFlags[0] = 0;
    ws->Rects.Item(0).NX = 3;  // its cells no longer lie on the stored mesh
    DrawColourMap(*ws, canvas, view, -40, 80);
    EXPECT_EQ(canvas.Pixel(50, 50), kWhite);
}

TEST_F(ColourMapTest, ScansOnlyThePixelsTheCanvasCanShow) {
    // At 0.001 mm per pixel the rectangle is 100000 pixels wide and high; the scan must not
    // walk ten billion pixels to paint a small window.
    Uniform(20);
    view.Scale = 0.001f;
    view.ViewLeft = 50000;
    view.ViewTop = 50000;
    canvas.SetViewportOrigin(-5, 7);
    DrawColourMap(*ws, canvas, view, -40, 80);
    EXPECT_EQ(canvas.Pixel(0, 0), PaletteAt(600));
    EXPECT_EQ(canvas.Pixel(119, 119), PaletteAt(600));
}

TEST(ColourMapOverlaps, ThePixelsTwoRecordsShareTakeTheLaterRecordsColourAndOverlapsTheLaterBand) {
    // Two records side by side that share the pixel column of x = 50, and a third that lies
    // over the lower half of both: each pixel keeps the value the record scanned last paints.
    auto ws = std::make_unique<TempField>();
    test::AddRect(*ws, 0, 0, 50, 100, 1, 2);
    test::AddRect(*ws, 50, 0, 100, 100, 1, 2);
    test::AddRect(*ws, 0, 0, 100, 50, 2, 1);
    const float temperatures[] = {10, 30, 50};
    test::LayOutMesh(*ws);
    for (int record = 0; record < 3; ++record) {
        for (int side = Left; side <= Top; ++side)
            for (int m = 0; m <= 3; ++m) test::SideValue(*ws, record, side, m) = temperatures[record];
    }
    for (const auto& [x, y] : {std::pair{25.0f, 75.0f}, {25.0f, 25.0f}, {75.0f, 75.0f}, {75.0f, 25.0f}})
        test::NodeAt(*ws, x, y) = temperatures[y > 50 ? (x < 50 ? 0 : 1) : 2];
    ViewGeometry view;
    view.ViewTop = 100;
    Canvas canvas{120, 120};
    DrawColourMap(*ws, canvas, view, 0, 60);
    const auto colour = [&](float t) { return ws->Palette[static_cast<std::size_t>(t * 20)]; };
    EXPECT_EQ(canvas.Pixel(20, 20), colour(10));
    EXPECT_EQ(canvas.Pixel(50, 20), colour(30));   // the shared edge: the later record
    EXPECT_EQ(canvas.Pixel(80, 20), colour(30));
    EXPECT_EQ(canvas.Pixel(20, 50), colour(50));   // the third record's top edge
    EXPECT_EQ(canvas.Pixel(50, 80), colour(50));
    EXPECT_EQ(canvas.Pixel(80, 100), colour(50));  // the bottom edge
    EXPECT_EQ(canvas.Pixel(101, 50), kWhite);
}

TEST(ColourMapFarEdges, ARectangleSpanningTheWholeFloatRangeIsDrawnWithoutIntegerOverflow) {
    // Edges at ±1e30 mm at 1e-30 mm per pixel lie beyond both ends of int: every pixel span
    // and offset of the scan is taken in 64 bits.
    auto ws = std::make_unique<TempField>();
    test::AddRect(*ws, -1e30f, -1e30f, 1e30f, 1e30f, 2, 2);
    test::LayOutMesh(*ws, [](float x, float) { return x > 0 ? 30.0f : 10.0f; });
    ViewGeometry view;
    view.ViewTop = 0;  // the window's top edge on y = 0, its left edge on x = 0
    for (const float scale : {1e-30f, 1e28f}) {
        view.Scale = scale;
        Canvas canvas{40, 30};
        DrawColourMap(*ws, canvas, view, 0, 40);
        EXPECT_NE(canvas.Pixel(20, 15), kWhite) << scale;
        DrawIsotherm(*ws, canvas, view, 0, 0, 20.0f);
    }
}

TEST_F(ColourMapTest, TheScaleBarShowsEveryFourthColourWithTicksAndThirteenLabels) {
    RecordingTextRasterizer text;
    canvas = Canvas(100, 450);
    canvas.SetTextRasterizer(&text);
    DrawColourScale(*ws, canvas, -40, 80);
    EXPECT_EQ(canvas.Pixel(10, 410), PaletteAt(0));
    EXPECT_EQ(canvas.Pixel(30, 410), PaletteAt(0));
    EXPECT_EQ(canvas.Pixel(20, 111), PaletteAt(1196));
    EXPECT_EQ(canvas.Pixel(9, 300), kWhite);
    EXPECT_EQ(canvas.Pixel(20, 110), kWhite);
    EXPECT_EQ(canvas.Pixel(35, 410), PaletteAt(0));
    EXPECT_EQ(canvas.Pixel(35, 386), PaletteAt(96));
    EXPECT_EQ(canvas.Pixel(33, 111), PaletteAt(1196));
    EXPECT_EQ(canvas.Pixel(36, 386), kWhite);
    EXPECT_EQ(canvas.Pixel(33, 387), kWhite);

    ASSERT_EQ(text.Calls().size(), 13u);
    for (int k = 0; k <= 12; ++k) {
        char expected[16];
        std::snprintf(expected, sizeof expected, "%5.1f C", -40.0 + 10.0 * k);
        EXPECT_EQ(text.Calls()[static_cast<std::size_t>(k)].text, expected);
        EXPECT_EQ(text.Calls()[static_cast<std::size_t>(k)].x, 37);
        EXPECT_EQ(text.Calls()[static_cast<std::size_t>(k)].y, 398 - 25 * k);
    }
}

TEST_F(ColourMapTest, AnIsothermMarksWhereTheTemperatureCrossesItsLevelDownAColumn) {
    FallingDownwards();  // T = 100 − y on the screen
    EXPECT_EQ(DrawIsotherm(*ws, canvas, view, 0, 0, 49.5f), 49.5f);
    EXPECT_EQ(canvas.Pixel(40, 51), kRed);  // 50 above, 49 here
    EXPECT_EQ(canvas.Pixel(40, 50), kWhite);
    EXPECT_EQ(canvas.Pixel(40, 52), kWhite);
}

TEST_F(ColourMapTest, AnIsothermMarksWhereTheTemperatureCrossesItsLevelAlongARowOnTheLeftPixel) {
    RisingToTheRight();  // T = x
    DrawIsotherm(*ws, canvas, view, 0, 0, 30.5f);
    for (int y : {1, 20, 50, 99}) {
        EXPECT_EQ(canvas.Pixel(30, y), kRed) << y;  // 30 here, 31 on the right
        EXPECT_EQ(canvas.Pixel(31, y), kWhite) << y;
        EXPECT_EQ(canvas.Pixel(29, y), kWhite) << y;
    }
}

TEST_F(ColourMapTest, AnIsothermAlsoMarksPixelsWithinATwentiethOfADegree) {
    RisingToTheRight();
    DrawIsotherm(*ws, canvas, view, 0, 0, 30.0f);  // 30 itself is not above the level
    EXPECT_EQ(canvas.Pixel(30, 20), kRed);
    EXPECT_EQ(canvas.Pixel(31, 20), kWhite);
    EXPECT_EQ(canvas.Pixel(29, 20), kWhite);

    FallingDownwards();  // T = 100 − y: the band marks row 50, the crossing below it row 51
    canvas.Clear();
    DrawIsotherm(*ws, canvas, view, 0, 0, 50.0f);
    EXPECT_EQ(canvas.Pixel(40, 50), kRed);
    EXPECT_EQ(canvas.Pixel(40, 49), kWhite);
    EXPECT_EQ(canvas.Pixel(40, 52), kWhite);
}

TEST_F(ColourMapTest, AnIsothermOfAClickedPointTakesItsTemperature) {
    FallingDownwards();
    EXPECT_FLOAT_EQ(DrawIsotherm(*ws, canvas, view, 40, 25, -100.0f), 75.0f);
}

TEST_F(ColourMapTest, AnIsothermClickOutsideEveryRectangleDrawsNothing) {
    FallingDownwards();
    EXPECT_EQ(DrawIsotherm(*ws, canvas, view, 110, 50, -100.0f), -100.0f);
    for (int y = 0; y < canvas.Height(); ++y)
        for (int x = 0; x < canvas.Width(); ++x) ASSERT_EQ(canvas.Pixel(x, y), kWhite);
}

}  // namespace
}  // namespace korvi

namespace korvi {
namespace {

class ColderHatchTest : public ::testing::Test {
protected:
    std::unique_ptr<TempField> ws = std::make_unique<TempField>();
    ViewGeometry view;
    Canvas canvas{120, 120};
};

TEST_F(ColderHatchTest, HatchesOnlyThePixelsColderThanItsLevelAlongDiagonals) {
    view.ViewTop = 100;
    test::AddRect(*ws, 0, 0, 100, 100, 1, 1);
    test::LayOutMesh(*ws);
    // T = x: left segment 0, right 100, the cell and the middles 50.
    test::NodeAt(*ws, 50, 50) = 50;
    for (int side = Left; side <= Top; ++side)
        for (int m = 0; m <= 2; ++m) SideValue(*ws, 0, side, m) = side == Left ? 0.0f : side == Right ? 100.0f : 50.0f;
    DrawColderHatch(*ws, canvas, view, 40.5f);
    int hatched = 0;
    for (int y = 1; y < 100; ++y) {
        for (int x = 0; x <= 100; ++x) {
            const bool onDiagonal = (x + y) % kHatchSpacing == 0;
            const bool colder = x <= 40;
            EXPECT_EQ(canvas.Pixel(x, y) == kBlack, onDiagonal && colder) << x << ", " << y;
            hatched += canvas.Pixel(x, y) == kBlack;
        }
    }
    EXPECT_GT(hatched, 100);
}

}  // namespace
}  // namespace korvi
