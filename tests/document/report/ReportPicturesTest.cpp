// The report's pictures and the round values they are drawn with.

#include <gtest/gtest.h>

#include "document/report/ReportPictures.h"
#include "model/MaterialCatalogue.h"
#include "results/SolveCopy.h"
#include "support/SectionBuilder.h"

namespace korvi {
namespace {

struct IsothermCase {
    float low, high;
    std::vector<float> levels;
};

class RoundIsothermsCase : public ::testing::TestWithParam<IsothermCase> {};

TEST_P(RoundIsothermsCase, LieStrictlyInsideTheBoundsAtARoundStep) {
    const IsothermCase& c = GetParam();
    EXPECT_EQ(RoundIsotherms(c.low, c.high), c.levels);
}

INSTANTIATE_TEST_SUITE_P(Bounds, RoundIsothermsCase,
                         ::testing::Values(IsothermCase{-10, 20, {-5, 0, 5, 10, 15}},
                                           IsothermCase{0, 10, {1, 2, 3, 4, 5, 6, 7, 8, 9}},
                                           IsothermCase{0, 1, {0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 0.8f, 0.9f}},
                                           IsothermCase{-40, 80, {-20, 0, 20, 40, 60}},
                                           IsothermCase{12.3f, 17.9f, {13, 14, 15, 16, 17}},
                                           IsothermCase{5, 5, {}}, IsothermCase{20, -10, {}}));

TEST(ScaleBarLength, IsARoundValueOfAtMostAThirdOfTheExtent) {
    EXPECT_EQ(ScaleBarLength(1200), 200.0f);
    EXPECT_EQ(ScaleBarLength(3000), 1000.0f);
    EXPECT_EQ(ScaleBarLength(100), 20.0f);
    EXPECT_FLOAT_EQ(ScaleBarLength(4), 1.0f);
}

/// Two rectangles of different materials between warm and cold air, solved.
std::unique_ptr<TempField> SolvedTwoLayers() {
    auto ws = test::NewWorkspace();
    test::AddRect(*ws, {0, 0, 200, 300, 10, 15, 1.7f, {test::ThirdKindSide(-10, 23), test::SecondKindSide(0),
                                                         test::InternalSide(), test::SecondKindSide(0)}});
    test::AddRect(*ws, {200, 0, 300, 300, 5, 15, 0.04f, {test::InternalSide(), test::SecondKindSide(0),
                                                           test::ThirdKindSide(20, 8), test::SecondKindSide(0)}});
    ws->Rects.Item(1).Material = 4;
    ws->ScaleLow = -10;
    ws->ScaleHigh = 20;
    SolvedCopy solved = SolveCopy(*ws, [](TempField&) {});
    EXPECT_EQ(solved.Problem, "");
    return std::move(solved.Workspace);
}

int CountColour(const Canvas& c, Colour colour) {
    int n = 0;
    for (Colour p : c.Pixels()) n += p == colour ? 1 : 0;
    return n;
}

TEST(SectionPicture, ShowsEachMaterialsHatchInsideTheDimensionLines) {
    const auto ws = SolvedTwoLayers();
    const auto picture = DrawSectionPicture(*ws, nullptr);
    const MaterialColourTable colours = DefaultMaterialColours();
    const int first = CountColour(*picture, colours[static_cast<std::size_t>(ws->Rects.Item(0).Material)]);
    const int second = CountColour(*picture, colours[4]);
    // A hatch paints one pixel in eight (a cross two) along each row: far from a solid fill.
    EXPECT_GT(first, 500);
    EXPECT_GT(second, 200);
    EXPECT_LT(first + second, picture->Width() * picture->Height() / 4);
    // Black outlines, dimension lines and the scale bar.
    EXPECT_GT(CountColour(*picture, kBlack), 1000);
}

TEST(TemperaturePicture, IsTheColourMapWithItsScaleAndIsotherms) {
    const auto ws = SolvedTwoLayers();
    const std::vector<float> levels{0, 10};
    const auto picture = DrawTemperaturePicture(*ws, levels, nullptr);
    // The scale's bar spans the whole palette at x 10 .. 30, the map the rest.
    EXPECT_EQ(picture->Pixel(20, 410), ws->Palette.front());
    EXPECT_EQ(picture->Pixel(20, 111), ws->Palette[4 * 299]);
    EXPECT_GT(CountColour(*picture, kRed), 50);  // the isotherms
    EXPECT_GE(picture->Height(), 430);
}

}  // namespace
}  // namespace korvi
