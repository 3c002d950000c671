/*
 * Tests how result layers are chosen and then drawn. The composition functions turn the
 * workspace's display flags into a ResultLayers value, and DrawResultLayers paints that value on a
 * canvas. Drawing is compared with the separate drawing calls made in the expected order, and
 * choosing is compared through a small summary, Asked, for a table of flag settings.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/headless/RecordingTextRasterizer.h"
#include "results/ColourMap.h"
#include "results/ResultLayers.h"
#include "support/SectionOnMesh.h"

namespace korvi {
namespace {

// A solved rectangle (0, 0)–(300, 200) warming from 0 °C at x = 0 to 10 °C at x = 300, at
// scale 1 with the world's y = 250 at the top of a 400 × 300 picture.
class ResultLayersTest : public ::testing::Test {
protected:
    void SetUp() override {
        // At scale 1 the 300 pixel rows run from y = 250 down to −50, leaving 50 mm clear above
        // and below the section.
        view.ViewTop = 250;
        test::AddRect(*ws, 0, 0, 300, 200, 3, 2);
        test::LayOutMesh(*ws, [](float x, float) { return x / 30.0f; });
        ws->Computed = 1;
        ws->ScaleLow = 0.0f;
        ws->ScaleHigh = 10.0f;
    }

    // GoogleTest builds a new fixture for each test and each parameter, so flags set in one case
    // never reach the next.
    std::unique_ptr<TempField> ws = std::make_unique<TempField>();
    ViewGeometry view;
};

TEST_F(ResultLayersTest, DrawsMapIsothermsAndScaleBottomToTopWithTheirBounds) {
    // The field is x / 30, so these levels lie at x = 90 and 210, inside the section.
    const std::vector<float> levels = {3.0f, 7.0f};
    RecordingTextRasterizer drawnText(7, 12);
    Canvas drawn(400, 300);
    drawn.SetTextRasterizer(&drawnText);
    // The bounds 2 and 8 differ from the workspace's 0 and 10, so a layer drawn with the
    // workspace's bounds would show up as a difference.
    DrawResultLayers(*ws, drawn, view,
                     {.colourMap = true, .isotherms = levels, .colourScale = true, .low = 2.0f, .high = 8.0f});

    // The expected picture has its own rasterizer, which keeps the two logs of text calls apart.
    // The order below is part of the expectation, since later layers paint over earlier ones.
    RecordingTextRasterizer expectedText(7, 12);
    Canvas expected(400, 300);
    expected.SetTextRasterizer(&expectedText);
    DrawColourMap(*ws, expected, view, 2.0f, 8.0f);
    for (float level : levels) DrawIsotherm(*ws, expected, view, 0, 0, level);
    DrawColourScale(*ws, expected, 2.0f, 8.0f);

    EXPECT_EQ(drawn.Pixels(), expected.Pixels());
    EXPECT_EQ(drawnText.Calls(), expectedText.Calls());
    // Two empty logs would also compare equal, so this makes sure that labels were really
    // requested.
    EXPECT_FALSE(drawnText.Calls().empty()) << "the scale's labels";
}

TEST_F(ResultLayersTest, NoLayersDrawNothing) {
    Canvas canvas(400, 300);
    const Canvas blank = canvas;
    // The fixture sets no display flags, so the page composition has to come out empty even though
    // the section counts as computed.
    DrawResultLayers(*ws, canvas, view, PageLayers(*ws));
    EXPECT_EQ(canvas.Pixels(), blank.Pixels());
}

/// The layers a composition asks for, in a form a test can compare.
struct Asked {
    bool map;
    std::size_t isotherms;
    bool tempCurves, flowCurves, scale;
    bool operator==(const Asked&) const = default;
};

// Only the number of isotherms is kept here; their values and order are checked separately in the
// composition test.
Asked AskedOf(const ResultLayers& l) {
    return {l.colourMap, l.isotherms.size(), l.boundaryTempCurves, l.heatFlowCurves, l.colourScale};
}

// One row of the table: the flags and isotherm count to store, then the layers expected from each
// of the four compositions.
struct FlagsCase {
    const char* name;
    int showColourMap, showIsotherms, showColourScale, showTempCurve, showFlowCurve;
    int isothermCount;
    Asked screen, page, progress, scaleAlone;
};

class ResultCompositionTest : public ResultLayersTest, public ::testing::WithParamInterface<FlagsCase> {};

TEST_P(ResultCompositionTest, TakesItsLayersFromTheDisplayFlags) {
    const FlagsCase& c = GetParam();
    ws->ShowColourMap = c.showColourMap;
    ws->ShowIsotherms = c.showIsotherms;
    ws->ShowColourScale = c.showColourScale;
    ws->ShowBoundaryTempCurve = c.showTempCurve;
    ws->ShowHeatFlowCurve = c.showFlowCurve;
    // The count goes in unclamped, even when it is negative or larger than the level array, so the
    // compositions have to limit it themselves.
    ws->IsothermCount = c.isothermCount;
    ws->ScaleLow = -5.0f;
    ws->ScaleHigh = 25.0f;
    // Each level equals its index, so a reordered or shifted list is noticed.
    for (int k = 0; k < kMaxIsotherms; ++k) ws->IsothermLevels[static_cast<std::size_t>(k)] = static_cast<float>(k);

    // The order matters, as the checks below pair each index with its expected column.
    const ResultLayers all[] = {ScreenLayers(*ws), PageLayers(*ws), ProgressLayers(*ws), ColourScaleLayer(*ws)};
    EXPECT_EQ(AskedOf(all[0]), c.screen);
    EXPECT_EQ(AskedOf(all[1]), c.page);
    EXPECT_EQ(AskedOf(all[2]), c.progress);
    EXPECT_EQ(AskedOf(all[3]), c.scaleAlone);
    // The bounds must be carried over even by a composition that asks for no layers.
    for (const ResultLayers& layers : all) {
        EXPECT_EQ(layers.low, -5.0f);
        EXPECT_EQ(layers.high, 25.0f);
        for (std::size_t k = 0; k < layers.isotherms.size(); ++k) EXPECT_EQ(layers.isotherms[k], k) << "stored order";
    }
}

constexpr Asked kNothing{false, 0, false, false, false};
constexpr Asked kMapAlone{true, 0, false, false, false};
constexpr Asked kScaleAlone{false, 0, false, false, true};

// Progress expects the map alone and the scale composition the scale alone in every row, whatever
// the flags say. With isotherms switched on, a count of 25 is cut to the 20 stored levels and −3
// gives none; with them off, a count of 2 gives none either.
INSTANTIATE_TEST_SUITE_P(
    Flags, ResultCompositionTest,
    ::testing::Values(
        FlagsCase{"nothing_on", 0, 0, 0, 0, 0, 2, kNothing, kNothing, kMapAlone, kScaleAlone},
        // Paper never shows the map or its scale; the screen never the curves.
        FlagsCase{"everything_on",
                  1,
                  1,
                  1,
                  1,
                  1,
                  2,
                  {true, 2, false, false, true},
                  {false, 2, true, true, false},
                  kMapAlone,
                  kScaleAlone},
        FlagsCase{"stored_levels_need_their_mode",
                  1,
                  0,
                  1,
                  0,
                  0,
                  2,
                  {true, 0, false, false, true},
                  kNothing,
                  kMapAlone,
                  kScaleAlone},
        FlagsCase{
            "temperature_curves", 0, 0, 0, 1, 0, 0, kNothing, {false, 0, true, false, false}, kMapAlone, kScaleAlone},
        FlagsCase{"at_most_the_stored_levels",
                  0,
                  1,
                  0,
                  0,
                  0,
                  25,
                  {false, 20, false, false, false},
                  {false, 20, false, false, false},
                  kMapAlone,
                  kScaleAlone},
        FlagsCase{"no_levels_for_a_negative_count", 0, 1, 0, 0, 0, -3, kNothing, kNothing, kMapAlone, kScaleAlone}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace korvi
