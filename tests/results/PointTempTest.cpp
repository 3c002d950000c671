#include "results/PointTemp.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

#include "support/SectionOnMesh.h"

namespace korvi {
namespace {

using test::SideValue;

// One rectangle (0, 0)–(200, 200) of 2 × 2 cells of 100 mm: cell centres at x 50, 150 and
// y 150, 50. Cells hold 40 (top left), 41 (top right), 42 (bottom left), 43 (bottom right);
// segment value m is 10 + m on the left, 20 + m at the bottom, 30 + m on the right and
// 50 + m at the top, ends included.
class PointTempTest : public ::testing::Test {
protected:
    std::unique_ptr<TempField> ws = std::make_unique<TempField>();

    void SetUp() override {
        test::AddRect(*ws, 0, 0, 200, 200, 2, 2);
        test::LayOutMesh(*ws, [](float x, float y) {
            return 40.0f + (x > 100 ? 1.0f : 0.0f) + (y < 100 ? 2.0f : 0.0f);
        });
        const float base[4] = {10, 20, 30, 50};
        for (int side = Left; side <= Top; ++side)
            for (int m = 0; m <= 3; ++m) SideValue(*ws, 0, side, m) = base[side] + static_cast<float>(m);
    }
};

struct PointCase {
    const char* name;
    float x, y;
    float expected;
};

class PointTempValueTest : public PointTempTest, public ::testing::WithParamInterface<PointCase> {};

TEST_P(PointTempValueTest, InterpolatesBetweenCellsAndBoundaryValues) {
    EXPECT_NEAR(PointTempAt(*ws, GetParam().x, GetParam().y), GetParam().expected, 1e-4);
}

INSTANTIATE_TEST_SUITE_P(
    Points, PointTempValueTest,
    ::testing::Values(
        PointCase{"TopLeftCellCentre", 50, 150, 40}, PointCase{"TopRightCellCentre", 150, 150, 41},
        PointCase{"BottomLeftCellCentre", 50, 50, 42}, PointCase{"BottomRightCellCentre", 150, 50, 43},
        PointCase{"BetweenFourCentres", 100, 100, 41.5f},
        // Top-left quarter cell: top end 50, top value 51, left value 11 and the cell 40, at
        // 0.2 across and 0.8 up: 11 + 39·0.8 = 42.2 and 40 + 11·0.8 = 48.8, then 0.2 of the way.
        PointCase{"TopLeftQuarterCell", 10, 190, 43.52f},
        // Bottom-right quarter cell: the cell 43, right value 32, bottom values 22 and 23 (end).
        PointCase{"BottomRightQuarterCell", 195, 5, 23.92f},
        PointCase{"MiddleOfTheBottomSide", 100, 0, 21.5f}, PointCase{"MiddleOfTheRightSide", 200, 100, 31.5f},
        // The corners of the grid come from the top and bottom segments' ends.
        PointCase{"TopLeftCorner", 0, 200, 50}, PointCase{"BottomLeftCorner", 0, 0, 20},
        PointCase{"BottomRightCorner", 200, 0, 23}, PointCase{"TopRightCorner", 200, 200, 53}),
    [](const ::testing::TestParamInfo<PointCase>& info) { return info.param.name; });

TEST_F(PointTempTest, APointOnAFirstKindSideReturnsItsTemperature) {
    test::SetSide(*ws, 0, Left, FirstKind, 20);
    test::SetSide(*ws, 0, Top, FirstKind, 5);
    // Boundary values as the solver leaves them: every value of the left segment 20.
    for (int m = 0; m <= 3; ++m) SideValue(*ws, 0, Left, m) = 20.0f;
    for (float y : {50.0f, 100.0f, 120.0f, 150.0f}) EXPECT_FLOAT_EQ(PointTempAt(*ws, 0, y), 20.0f) << y;
}

TEST_F(PointTempTest, AOneColumnRectangleUsesHalfCellIntervalsEitherSideOfItsCentre) {
    auto one = std::make_unique<TempField>();
    test::AddRect(*one, 0, 0, 100, 100, 1, 1);
    test::LayOutMesh(*one, [](float, float) { return 40.0f; });
    for (int m = 0; m <= 2; ++m) {
        SideValue(*one, 0, Left, m) = 10.0f;
        SideValue(*one, 0, Right, m) = 30.0f;
    }
    EXPECT_FLOAT_EQ(PointTempAt(*one, 25, 50), 25.0f);  // X1 .. xc0
    EXPECT_FLOAT_EQ(PointTempAt(*one, 75, 50), 35.0f);  // X2 − dx/2 .. X2
}

TEST_F(PointTempTest, AClientPixelIsConvertedWithTheViewGeometry) {
    ViewGeometry view;
    view.Scale = 2.0f;
    view.ViewLeft = 10;
    view.ViewTop = 300;
    EXPECT_FLOAT_EQ(PointTemp(*ws, view, 40, 250), PointTempAt(*ws, 100, 100));
    EXPECT_FLOAT_EQ(PointTemp(*ws, view, 35, 225), PointTempAt(*ws, 90, 150));
}

// An L of three 100 mm squares; the top right square is a notch.
class PointTempNotchTest : public ::testing::TestWithParam<PointCase> {
protected:
    std::unique_ptr<TempField> ws = std::make_unique<TempField>();
    void SetUp() override {
        test::AddRect(*ws, 0, 0, 100, 100, 1, 1);
        test::AddRect(*ws, 100, 0, 200, 100, 1, 1);
        test::AddRect(*ws, 0, 100, 100, 200, 1, 1);
        test::LayOutMesh(*ws, [](float, float) { return 15.0f; });
        for (int i = 0; i < 36; ++i) ws->BoundaryTemp[static_cast<std::size_t>(i)] = 15.0f;
    }
};

TEST_P(PointTempNotchTest, APointInNoRectangleHasNoTemperature) {
    EXPECT_EQ(PointTempAt(*ws, GetParam().x, GetParam().y), kNoPointTemp);
}

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

INSTANTIATE_TEST_SUITE_P(Points, PointTempNotchTest,
                         ::testing::Values(PointCase{"InTheNotch", 150, 150, 0},
                                           PointCase{"LeftOfTheSection", -1, 50, 0},
                                           PointCase{"RightOfTheSection", 200.5f, 50, 0},
                                           PointCase{"BelowTheSection", 50, -0.5f, 0},
                                           PointCase{"AboveTheSection", 50, 201, 0},
                                           PointCase{"NotANumber", kNaN, kNaN, 0}),
                         [](const ::testing::TestParamInfo<PointCase>& info) { return info.param.name; });

TEST_F(PointTempTest, APointOnASharedEdgeIsEvaluatedInTheFirstRectangle) {
    auto two = std::make_unique<TempField>();
    test::AddRect(*two, 0, 0, 100, 100, 1, 1);
    test::AddRect(*two, 100, 0, 200, 100, 1, 1);
    test::LayOutMesh(*two, [](float, float) { return 0.0f; });
    for (int m = 0; m <= 2; ++m) {
        SideValue(*two, 0, Right, m) = 7.0f;
        SideValue(*two, 1, Left, m) = 9.0f;
    }
    EXPECT_FLOAT_EQ(PointTempAt(*two, 100, 50), 7.0f);
    two->Rects.MarkDeleted(0);
    EXPECT_FLOAT_EQ(PointTempAt(*two, 100, 50), 9.0f);
}

TEST_F(PointTempTest, ARectangleWithoutAPlaceInTheMeshHasNoTemperature) {
    // A copy moved over the section after the calculation, its cells off the mesh lines.
    test::AddRect(*ws, 30, 30, 130, 130, 3, 3);
    ws->Rects.Item(0).NX = 3;  // and the original edited after it
    EXPECT_EQ(PointTempAt(*ws, 50, 50), kNoPointTemp);
    EXPECT_EQ(PointTempAt(*ws, 150, 150), kNoPointTemp);
}

TEST_F(PointTempTest, ARectangleWithoutAPlaceIsPassedOverForTheNextOne) {
    auto two = std::make_unique<TempField>();
    test::AddRect(*two, 0, 0, 100, 100, 1, 1);
    test::AddRect(*two, 100, 0, 200, 100, 1, 1);
    test::LayOutMesh(*two, [](float x, float) { return x < 100 ? 10.0f : 30.0f; });
    SideValue(*two, 1, Left, 1) = 9.0f;
    two->Rects.Item(0).X1 = -50;  // edited after the calculation
    EXPECT_FLOAT_EQ(PointTempAt(*two, 100, 50), 9.0f);
    EXPECT_EQ(PointTempAt(*two, 50, 50), kNoPointTemp);
}

}  // namespace
}  // namespace korvi
