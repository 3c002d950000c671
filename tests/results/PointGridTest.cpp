#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "results/PointGrid.h"
#include "results/PointTemp.h"
#include "support/SectionOnMesh.h"

namespace korvi {
namespace {

// A wall 0..100 × 0..200 mm with warm air on its left (Tf 20, α 8) and cold air on its top
// and right (Tf −10, α 25): the heat-flow form looks at the left side only.
class PointGridTest : public ::testing::Test {
protected:
    std::unique_ptr<TempField> ws = std::make_unique<TempField>();

    void SetUp() override {
        test::AddRect(*ws, 0, 0, 100, 200, 2, 4);
        test::SetSide(*ws, 0, Left, ThirdKind, 20.0f, 8.0f);
        test::SetSide(*ws, 0, Right, ThirdKind, -10.0f, 25.0f);
        test::SetSide(*ws, 0, Top, ThirdKind, -10.0f, 25.0f);
    }
};

struct HeatFluxCase {
    const char* name;
    float x, y;
    bool hasFlux;
};

void PrintTo(const HeatFluxCase& c, std::ostream* os) { *os << c.name; }

class SurfaceHeatFluxTest : public PointGridTest, public ::testing::WithParamInterface<HeatFluxCase> {};

TEST_P(SurfaceHeatFluxTest, OnlyOnTheFirstThirdKindSideItself) {
    const HeatFluxCase& c = GetParam();
    const std::optional<float> flux = SurfaceHeatFlux(ws->Rects, c.x, c.y, 14.0f);
    ASSERT_EQ(flux.has_value(), c.hasFlux);
    // From the surface into the air: the surface at 14 °C is colder than the 20 °C air.
    if (flux) EXPECT_FLOAT_EQ(*flux, (14.0f - 20.0f) * 8.0f);
}

INSTANTIATE_TEST_SUITE_P(Cases, SurfaceHeatFluxTest,
                         ::testing::Values(HeatFluxCase{"on_the_left_side", 0.0f, 50.0f, true},
                                           HeatFluxCase{"left_corners_count", 0.0f, 200.0f, true},
                                           HeatFluxCase{"a_tenth_of_a_millimetre_inside", 0.1f, 50.0f, false},
                                           HeatFluxCase{"top_side_is_not_the_first", 50.0f, 200.0f, false},
                                           HeatFluxCase{"right_side_is_not_the_first", 100.0f, 50.0f, false},
                                           HeatFluxCase{"outside_every_rectangle", -1.0f, 50.0f, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PointGridTest, TheFirstLiveContainingRectangleDecides) {
    // A rectangle on the left of the wall, first in the table once the wall's slot is deleted
    // and a copy follows it: the deleted slot is passed over.
    test::AddRect(*ws, 0, 0, 100, 200, 2, 4);  // slot 1, all sides first kind
    ws->Rects.MarkDeleted(0);
    EXPECT_FALSE(SurfaceHeatFlux(ws->Rects, 0.0f, 50.0f, 14.0f).has_value());
}

TEST_F(PointGridTest, RowsInOrderAndPointsWithoutTemperatureLeftOut) {
    const PointGrid grid{-50.0f, 50.0f, 5, 10.0f, 100.0f, 3};
    std::vector<std::pair<float, float>> asked;
    const auto rows = EvaluatePointGrid(ws->Rects, grid, [&](float x, float y) {
        asked.emplace_back(x, y);
        return x < 0 || x > 100 || y > 200 ? kNoPointTemp : x + y;
    });
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(asked.size(), 15u);
    const float ys[3] = {10.0f, 110.0f, 210.0f};
    for (int j = 0; j < 3; ++j) {
        EXPECT_EQ(rows[j].Y, ys[j]);
        const std::size_t expected = j < 2 ? 3 : 0;  // x = 0, 50, 100; the top row is above the wall
        ASSERT_EQ(rows[j].Points.size(), expected);
        for (std::size_t k = 0; k < expected; ++k) {
            EXPECT_EQ(rows[j].Points[k].X, 50.0f * static_cast<float>(k));
            EXPECT_EQ(rows[j].Points[k].T, rows[j].Points[k].X + ys[j]);
        }
    }
    EXPECT_TRUE(rows[0].Points[0].HeatFlux.has_value());
    EXPECT_FALSE(rows[0].Points[1].HeatFlux.has_value());
}

TEST_F(PointGridTest, PointsAreSpacedInSinglePrecision) {
    // X = k·DX + X0 in float: 0.1 steps accumulate as float arithmetic does, not as decimals.
    const PointGrid grid{0.0f, 0.1f, 4, 0.0f, 0.0f, 1};
    const auto rows = EvaluatePointGrid(ws->Rects, grid, [](float, float) { return 1.0f; });
    ASSERT_EQ(rows[0].Points.size(), 4u);
    for (int k = 0; k < 4; ++k) EXPECT_EQ(rows[0].Points[k].X, static_cast<float>(k) * 0.1f + 0.0f);
}

}  // namespace
}  // namespace korvi
