/*
 * Checks ViewGeometry's start state and its mapping between world units and client pixels, then
 * the float-to-pixel helpers. Scale divides world units into pixels, ViewLeft and ViewTop are
 * offsets in pixels, and y runs upward in the world but downward in the client area. The float
 * results are compared exactly, as the inputs give whole numbers.
 */
#include "model/ViewGeometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace korvi {
namespace {

TEST(ViewGeometry, StartsAtScaleOneWithTheWorldTopAt5000) {
    const ViewGeometry v;
    EXPECT_EQ(v.Scale, 1.0f);
    EXPECT_EQ(v.PrevScale, 1.0f);
    EXPECT_EQ(v.WorldWidth, 5000.0f);
    EXPECT_EQ(v.WorldHeight, 5000.0f);
    EXPECT_EQ(v.ViewLeft, 0);
    EXPECT_EQ(v.ViewTop, 5000);
    EXPECT_EQ(v.GeometryDirty, 1);
}

TEST(ViewGeometry, ConvertsBetweenWorldAndClientBothWays) {
    ViewGeometry v;
    v.ViewTop = 600;
    EXPECT_EQ(v.WorldToClientX(0), 0.0f);
    EXPECT_EQ(v.WorldToClientY(0), 600.0f);
    EXPECT_EQ(v.ClientToWorldX(0), 0.0f);
    EXPECT_EQ(v.ClientToWorldY(0), 600.0f);

    // With scale 2, world x 100 gives 100 / 2 - 10 = 40 and world y 100 gives 300 - 100 / 2 = 250;
    // the inverses add or subtract the offset before multiplying by the scale.
    v.Scale = 2.0f;
    v.ViewLeft = 10;
    v.ViewTop = 300;
    EXPECT_EQ(v.WorldToClientX(100), 40.0f);
    EXPECT_EQ(v.WorldToClientY(100), 250.0f);
    EXPECT_EQ(v.ClientToWorldX(40), 100.0f);
    EXPECT_EQ(v.ClientToWorldY(250), 100.0f);
}

TEST(ViewGeometry, DoesNotClipPointsLeftOfTheClientArea) {
    ViewGeometry v;
    v.ViewLeft = 100;
    EXPECT_EQ(TruncToPixel(v.WorldToClientX(50)), -50);
}

TEST(ViewGeometry, ChangeScaleKeepsThePreviousOne) {
    ViewGeometry v;
    v.ChangeScale(2.0f);
    EXPECT_EQ(v.Scale, 2.0f);
    EXPECT_EQ(v.PrevScale, 1.0f);
}

TEST(PixelConversion, TruncatesTowardZeroAndRoundsByAddingAHalf) {
    EXPECT_EQ(TruncToPixel(2.9f), 2);
    EXPECT_EQ(TruncToPixel(-2.9f), -2);
    EXPECT_EQ(NearestPixel(2.5f), 3);
    EXPECT_EQ(NearestPixel(2.4f), 2);
    EXPECT_EQ(NearestPixel(-2.6f), -2);  // −2.1 truncated toward zero
}

// Casting NaN or an out-of-range float to int is undefined in C++, so these inputs need fixed
// results: 0 for NaN, ±2000000000 at the limits.
TEST(PixelConversion, KeepsValuesOutsideTheIntRangeDefined) {
    EXPECT_EQ(TruncToPixel(std::numeric_limits<float>::quiet_NaN()), 0);
    EXPECT_EQ(TruncToPixel(std::numeric_limits<float>::infinity()), 2000000000);
    EXPECT_EQ(TruncToPixel(-1e30f), -2000000000);
}

}  // namespace
}  // namespace korvi
