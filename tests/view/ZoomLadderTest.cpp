/*
 * Pins down the zoom steps and the fit-to-window choice against the fixed ladder of scales in
 * kZoomLadder. A scale divides a world extent to give pixels, so zooming in moves to a smaller
 * rung and zooming out to a larger one. Stepping, the enabling checks and fitting are tested
 * separately, and floats are compared exactly, so results must be the ladder's own values.
 */
#include "view/ZoomLadder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace korvi {
namespace {

TEST(ZoomLadder, StepsInAndOutBetweenNeighbouringRungs) {
    // Starts at 2 because the two lowest rungs both zoom in to 0.1; the value table below covers
    // them.
    for (std::size_t k = 2; k < kZoomLadder.size(); ++k) {
        EXPECT_EQ(ZoomInScale(kZoomLadder[k]), kZoomLadder[k - 1]) << "from " << kZoomLadder[k];
    }
    // Written as k + 2 < size so the unsigned arithmetic cannot wrap; the top two rungs, which
    // both zoom out to 10, are left to the table.
    for (std::size_t k = 0; k + 2 < kZoomLadder.size(); ++k) {
        EXPECT_EQ(ZoomOutScale(kZoomLadder[k]), kZoomLadder[k + 1]) << "from " << kZoomLadder[k];
    }
}

TEST(ZoomLadder, HasTenthsUpToOneThenHalves) {
    EXPECT_EQ(ZoomInScale(1.0f), 0.9f);
    EXPECT_EQ(ZoomOutScale(1.0f), 1.5f);
    EXPECT_EQ(ZoomOutScale(0.9f), 1.0f);
    EXPECT_EQ(ZoomInScale(1.5f), 1.0f);
    EXPECT_EQ(ZoomOutScale(9.0f), 9.5f);
}

// A starting scale and the expected result of one step each way. A value that equals no rung, such
// as 1.25, is not rounded to a neighbour: it goes to 0.1 or 10.
struct OffLadderCase {
    float scale;
    float zoomedIn;
    float zoomedOut;
};

class ZoomLadderEndsTest : public ::testing::TestWithParam<OffLadderCase> {};

TEST_P(ZoomLadderEndsTest, SendsEndsAndOffLadderValuesToTheOuterRungs) {
    EXPECT_EQ(ZoomInScale(GetParam().scale), GetParam().zoomedIn);
    EXPECT_EQ(ZoomOutScale(GetParam().scale), GetParam().zoomedOut);
}

INSTANTIATE_TEST_SUITE_P(
    Values, ZoomLadderEndsTest,
    ::testing::Values(OffLadderCase{0.2f, 0.1f, 0.3f}, OffLadderCase{0.1f, 0.1f, 0.2f},
                      OffLadderCase{9.5f, 9.0f, 10.0f}, OffLadderCase{10.0f, 9.5f, 10.0f},
                      OffLadderCase{1.25f, 0.1f, 10.0f}, OffLadderCase{0.05f, 0.1f, 10.0f},
                      OffLadderCase{20.0f, 0.1f, 10.0f},
                      // A hair above a rung is off the ladder: the comparison is exact.
                      OffLadderCase{std::nextafter(1.0f, 2.0f), 0.1f, 10.0f},
                      OffLadderCase{std::nextafter(0.3f, 1.0f), 0.1f, 10.0f}));

// Both limits are strict: 0.2 already disables zooming in, although ZoomInScale(0.2) still yields
// 0.1.
TEST(ZoomLadder, EnablesZoomInAbove02AndZoomOutBelow10) {
    EXPECT_TRUE(CanZoomIn(0.3f));
    EXPECT_TRUE(CanZoomIn(std::nextafter(0.2f, 1.0f)));
    EXPECT_FALSE(CanZoomIn(0.2f));
    EXPECT_FALSE(CanZoomIn(0.1f));
    EXPECT_TRUE(CanZoomOut(9.5f));
    EXPECT_TRUE(CanZoomOut(std::nextafter(10.0f, 0.0f)));
    EXPECT_FALSE(CanZoomOut(10.0f));
    EXPECT_FALSE(CanZoomOut(12.0f));
}

struct FitScaleCase {
    float width, height;
    int clientWidth, clientHeight;
    float scale;
};

class FittingScaleTest : public ::testing::TestWithParam<FitScaleCase> {};

TEST_P(FittingScaleTest, PicksTheSmallestRungThatHoldsTheExtent) {
    const FitScaleCase& c = GetParam();
    const float s = FittingScale(c.width, c.height, c.clientWidth, c.clientHeight);
    EXPECT_EQ(s, c.scale);
    // The top rung is also the answer when nothing fits, as with 100000 / 10 = 10000 pixels
    // against 800, so the fit checks cannot apply to it.
    if (s == kZoomLadder.back()) return;
    // It fits, and the rung below it (if any) does not.
    EXPECT_LE(c.width / s, static_cast<float>(c.clientWidth));
    EXPECT_LE(c.height / s, static_cast<float>(c.clientHeight));
    // The bottom rung has no predecessor, so the lookup below would step before begin().
    if (s == kZoomLadder.front()) return;
    const float below = *(std::find(kZoomLadder.begin(), kZoomLadder.end(), s) - 1);
    EXPECT_TRUE(c.width / below > static_cast<float>(c.clientWidth) ||
                c.height / below > static_cast<float>(c.clientHeight));
}

// For 2000 x 1000 in 800 x 600, the width needs 2000 / 800 = 2.5 and the height only 1.67, giving
// 2.5. Swapped, the height needs 3.33, which rounds up to 3.5.
INSTANTIATE_TEST_SUITE_P(
    Values, FittingScaleTest,
    ::testing::Values(FitScaleCase{2000, 1000, 800, 600, 2.5f},   // the width decides
                      FitScaleCase{1000, 2000, 800, 600, 3.5f},   // the height decides
                      FitScaleCase{5000, 5000, 800, 600, 8.5f},   // the whole world
                      FitScaleCase{80, 60, 800, 600, 0.1f},       // exactly the bottom rung
                      FitScaleCase{50, 10, 800, 600, 0.1f},       // smaller than the bottom rung
                      FitScaleCase{0, 0, 800, 600, 0.1f},         // a point
                      FitScaleCase{100000, 10, 800, 600, 10.0f},  // too large for any: the top rung
                      FitScaleCase{100, 100, 0, 0, 10.0f}));      // no client area

}  // namespace
}  // namespace korvi
