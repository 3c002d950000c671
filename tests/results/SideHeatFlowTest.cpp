/*
 * Gives third-kind sides an air temperature, a coefficient and a surface mean by hand and checks
 * the flux density, flow, percentage and totals that MakeSideHeatFlow derives from them, so no
 * temperature field has to be solved. The mesh has to be laid out before the call, because a
 * record takes part only if it has a place on that mesh. The fixture fills the result arrays with
 * a marker value first, which tells an entry that was skipped from one computed as zero.
 */
#include "results/SideHeatFlow.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "support/SectionOnMesh.h"

namespace korvi {
namespace {

using test::SideEntry;

// No expected result equals this value, so an entry that still holds it was not written.
constexpr float kUntouched = 777.0f;

class SideHeatFlowTest : public ::testing::Test {
protected:
    std::unique_ptr<TempField> ws = std::make_unique<TempField>();

    void SetUp() override {
        ws->SideFluxDensity.fill(kUntouched);
        ws->SideHeatFlow.fill(kUntouched);
        ws->SidePercent.fill(kUntouched);
        // The totals must start again from zero in the call: added to 99, the first test's inflow
        // would come out as 116.4 instead of 17.4.
        ws->TotalInflow = ws->TotalOutflow = 99.0f;  // from an earlier call
    }
    /// A third-kind side with air temperature tf, coefficient alpha and surface mean mean.
    void ThirdKindSide(int record, int side, float tf, float alpha, float mean) {
        test::SetSide(*ws, record, side, ThirdKind, tf, alpha);
        ws->SideMeanTemp[SideEntry(record, side)] = mean;
    }
    float Density(int record, int side) const { return ws->SideFluxDensity[SideEntry(record, side)]; }
    float Flow(int record, int side) const { return ws->SideHeatFlow[SideEntry(record, side)]; }
    float Percent(int record, int side) const { return ws->SidePercent[SideEntry(record, side)]; }
};

TEST_F(SideHeatFlowTest, WarmAirOnAMetreOfSideGivesItsFluxAsInflow) {
    test::AddRect(*ws, 0, 0, 200, 1000, 1, 1);
    ThirdKindSide(0, Left, 20.0f, 8.7f, 18.0f);
    test::LayOutMesh(*ws);
    MakeSideHeatFlow(*ws);
    // The density is 8.7 × (20 − 18) = 17.4 W/m². The side is 1000 mm, or 1 m, high, so the flow
    // per metre of depth has the same number.
    EXPECT_FLOAT_EQ(Density(0, Left), 17.4f);
    EXPECT_FLOAT_EQ(Flow(0, Left), 17.4f);
    EXPECT_FLOAT_EQ(ws->TotalInflow, 17.4f);
    EXPECT_EQ(ws->TotalOutflow, 0.0f);
    EXPECT_FLOAT_EQ(Percent(0, Left), 100.0f);
}

TEST_F(SideHeatFlowTest, LeftAndRightSidesUseTheHeightBottomAndTopTheWidth) {
    test::AddRect(*ws, 0, 0, 2000, 500, 1, 1);
    for (int side = Left; side <= Top; ++side) ThirdKindSide(0, side, 20.0f, 1.0f, 10.0f);
    test::LayOutMesh(*ws);
    MakeSideHeatFlow(*ws);
    struct Expected {
        int side;
        float flow, percent;
    };
    // Each density is 1 × (20 − 10) = 10. The height of 0.5 m gives a flow of 5 and the width of 2
    // m gives 20; of the total of 50 these are 10 % and 40 %.
    for (const Expected e : {Expected{Left, 5, 10}, Expected{Bottom, 20, 40}, Expected{Right, 5, 10},
                             Expected{Top, 20, 40}}) {
        EXPECT_FLOAT_EQ(Density(0, e.side), 10.0f) << "side " << e.side;
        EXPECT_FLOAT_EQ(Flow(0, e.side), e.flow) << "side " << e.side;
        EXPECT_FLOAT_EQ(Percent(0, e.side), e.percent) << "side " << e.side;
    }
    EXPECT_FLOAT_EQ(ws->TotalInflow, 50.0f);
    EXPECT_EQ(ws->TotalOutflow, 0.0f);
}

// A share is taken of the total in the side's own direction: Right has −5 of −11, about 45.5 %,
// while Left has all of the +5 that enters.
TEST_F(SideHeatFlowTest, ZeroAndNegativeFlowsAreOutflowsAndSharesArePositive) {
    test::AddRect(*ws, 0, 0, 1000, 500, 1, 1);
    ThirdKindSide(0, Left, 20.0f, 1.0f, 10.0f);   // +5 W
    ThirdKindSide(0, Right, 0.0f, 1.0f, 10.0f);   // −5 W
    ThirdKindSide(0, Top, 10.0f, 2.0f, 10.0f);    // 0 W
    ThirdKindSide(0, Bottom, 4.0f, 1.0f, 10.0f);  // −6 W
    test::LayOutMesh(*ws);
    MakeSideHeatFlow(*ws);
    EXPECT_FLOAT_EQ(ws->TotalInflow, 5.0f);
    EXPECT_FLOAT_EQ(ws->TotalOutflow, -11.0f);
    EXPECT_FLOAT_EQ(Percent(0, Left), 100.0f);
    EXPECT_FLOAT_EQ(Percent(0, Right), 5.0f * 100.0f / 11.0f);
    EXPECT_FLOAT_EQ(Percent(0, Bottom), 6.0f * 100.0f / 11.0f);
    EXPECT_EQ(Percent(0, Top), 0.0f);
}

// Dividing the zero flow by the zero outflow would give NaN, which compares unequal to 0 and would
// fail here.
TEST_F(SideHeatFlowTest, AZeroFlowWithNoOutflowAnywhereHasAZeroShare) {
    test::AddRect(*ws, 0, 0, 1000, 500, 1, 1);
    ThirdKindSide(0, Left, 20.0f, 1.0f, 10.0f);  // the only flow, +5 W
    ThirdKindSide(0, Right, 10.0f, 1.0f, 10.0f);  // 0 W, and TotalOutflow stays 0
    test::LayOutMesh(*ws);
    MakeSideHeatFlow(*ws);
    EXPECT_EQ(ws->TotalOutflow, 0.0f);
    EXPECT_EQ(Flow(0, Right), 0.0f);
    EXPECT_EQ(Percent(0, Right), 0.0f);
    EXPECT_FLOAT_EQ(Percent(0, Left), 100.0f);
}

TEST_F(SideHeatFlowTest, SidesOfOtherKindsKeepTheirEntries) {
    test::AddRect(*ws, 0, 0, 1000, 500, 1, 1);
    ThirdKindSide(0, Left, 20.0f, 1.0f, 10.0f);
    test::SetSide(*ws, 0, Right, SecondKind, 0, 0, 5);
    test::SetSide(*ws, 0, Top, Internal);
    test::LayOutMesh(*ws);
    MakeSideHeatFlow(*ws);
    for (int side : {Bottom, Right, Top}) {
        EXPECT_EQ(Density(0, side), kUntouched) << side;
        EXPECT_EQ(Flow(0, side), kUntouched) << side;
        EXPECT_EQ(Percent(0, side), kUntouched) << side;
    }
}

TEST_F(SideHeatFlowTest, DeletedRecordsAndRecordsWithoutAPlaceAreSkipped) {
    test::AddRect(*ws, 0, 0, 1000, 500, 1, 1);
    test::AddRect(*ws, 1000, 0, 2000, 500, 1, 1);
    ThirdKindSide(0, Left, 20.0f, 1.0f, 10.0f);
    ThirdKindSide(1, Right, 0.0f, 1.0f, 10.0f);
    test::LayOutMesh(*ws);
    // Deleted only after the mesh was laid out, so the deletion mark alone has to keep out its
    // flow of 0.5 m × (0 − 10) = −5.
    ws->Rects.MarkDeleted(1);
    // The mesh does not reach x = 5000, so this record has no place; if counted, it would add 0.5
    // m × (80 − 10) = 35 to the inflow.
    test::AddRect(*ws, 5000, 0, 6000, 500, 1, 1);  // a copy made after the calculation
    ThirdKindSide(2, Left, 80.0f, 1.0f, 10.0f);
    MakeSideHeatFlow(*ws);
    EXPECT_FLOAT_EQ(ws->TotalInflow, 5.0f);
    EXPECT_EQ(ws->TotalOutflow, 0.0f);
    EXPECT_EQ(Flow(1, Right), kUntouched);
    EXPECT_EQ(Flow(2, Left), kUntouched);
    EXPECT_EQ(Percent(2, Left), kUntouched);
}

}  // namespace
}  // namespace korvi
