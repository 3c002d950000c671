#include "view/ZoomLadder.h"

#include <gtest/gtest.h>

#include <cmath>

namespace korvi {
namespace {

TEST(ZoomLadder, StepsInAndOutBetweenNeighbouringRungs) {
    for (std::size_t k = 2; k < kZoomLadder.size(); ++k) {
        EXPECT_EQ(ZoomInScale(kZoomLadder[k]), kZoomLadder[k - 1]) << "from " << kZoomLadder[k];
    }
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

}  // namespace
}  // namespace korvi
