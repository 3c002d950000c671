/*
 * Checks the conductances that MakeCoefficientArray writes for each rectangle into one shared
 * array. CoefficientStart gives the place of each block: 12 fixed values, with a pair for each
 * side from entry 4 on, then one value per boundary cell for the left, bottom, right and top
 * sides. A block therefore takes 12 + 2 · (NX + NY) values. The mesh has to be built first, since
 * boundary cells and their partners are found by their coordinates on it. Failures return 0 with
 * one message.
 */
#include "solver/MakeCoefficientArray.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/headless/ScriptedUiServices.h"
#include "solver/CoordinatesCheck.h"
#include "support/SectionBuilder.h"

namespace korvi::test {
namespace {

const SideCondition F10 = FirstKindSide(10);

class CoefficientArray : public ::testing::Test {
protected:
    // The order matters: the coefficients are looked up on the mesh lines that CoordinatesCheck
    // lays.
    void Build() {
        ASSERT_EQ(CoordinatesCheck(*ws, ui), 1) << ui.Messages()[0];
        ASSERT_EQ(MakeCoefficientArray(*ws, ui), 1) << ui.Messages()[0];
    }
    // Entries are counted from the start of the rectangle's own block, so the tests hold wherever
    // the block lies.
    float B(int rect, int entry) const {
        return ws->Coefficient[static_cast<std::size_t>(ws->CoefficientStart[static_cast<std::size_t>(rect)] + entry)];
    }
    std::unique_ptr<TempField> ws = NewWorkspace();
    ScriptedUiServices ui;
};

TEST_F(CoefficientArray, ThirdKindSideConductsThroughHalfACellAndTheSurface) {
    AddRect(*ws, {0, 0, 100, 50, 4, 2, 1, {ThirdKindSide(20, 8.7f), F10, F10, F10}});
    Build();
    for (int side = 0; side < 4; ++side) EXPECT_FLOAT_EQ(B(0, side), 1.0f);
    // Cells are 25 mm square. Half a cell and the surface in series give 0.0125 / 1 + 1 / 8.7 =
    // 0.12744, and 0.025 / 0.12744 = 0.19617. The air temperature follows as the second value of
    // the pair.
    EXPECT_NEAR(B(0, 4), 0.196167f, 1e-6f);
    EXPECT_EQ(B(0, 5), 20.0f);
    EXPECT_EQ(B(0, 12), B(0, 4));
    EXPECT_EQ(B(0, 13), B(0, 4));
}

TEST_F(CoefficientArray, FirstAndSecondKindSidePairs) {
    AddRect(*ws, {0, 0, 100, 50, 4, 2, 1, {F10, SecondKindSide(5), F10, F10}});
    Build();
    // A fixed temperature acts through half a cell only: 25 / 12.5 = 2. A second-kind side has
    // conductance 0 and keeps its flux as the second value, so it adds nothing to the cell
    // couplings below.
    EXPECT_EQ(B(0, 4), 2.0f);
    EXPECT_EQ(B(0, 5), 10.0f);
    EXPECT_EQ(B(0, 6), 0.0f);
    EXPECT_EQ(B(0, 7), 5.0f);
    // Asouth, the four cells along the bottom side.
    for (int k = 0; k < 4; ++k) EXPECT_EQ(B(0, 12 + 2 + k), 0.0f);
}

// Half a cell on each side gives 12.5 / 1 + 25 / 0.5 = 62.5, and the shared height of 25 makes 25
// / 62.5 = 0.4. Both blocks must hold the same value, or the heat leaving one rectangle would not
// enter the other.
TEST_F(CoefficientArray, InternalSideJoinsTheTwoHalfCellsInSeries) {
    AddRect(*ws, {0, 0, 100, 50, 4, 2, 1, {F10, F10, InternalSide(), F10}});
    AddRect(*ws, {100, 0, 200, 50, 2, 2, 0.5f, {InternalSide(), F10, F10, F10}});
    Build();
    EXPECT_EQ(ws->CoefficientStart[1], 24);
    EXPECT_EQ(ws->CoefficientStart[2], 24 + 20);
    EXPECT_EQ(B(0, 8), 1.0f);    // λ
    EXPECT_EQ(B(0, 9), 12.5f);   // half a cell
    for (int k = 0; k < 2; ++k) {
        EXPECT_FLOAT_EQ(B(0, 12 + 2 + 4 + k), 0.4f);  // A's Aeast
        EXPECT_FLOAT_EQ(B(1, 12 + k), 0.4f);          // B's Awest
    }
}

// The partner is chosen per cell, not per side, and the values run from the top row down. Half a
// cell is 50 on either side: 50 / 1 + 50 / 0.5 = 150 for the top row and 50 / 1 + 50 / 2 = 75 for
// the bottom one.
TEST_F(CoefficientArray, EachRowCouplesToThePartnerBesideIt) {
    AddRect(*ws, {0, 0, 100, 100, 1, 2, 1, {InternalSide(), F10, F10, F10}});
    AddRect(*ws, {-100, 50, 0, 100, 1, 1, 0.5f, {F10, F10, InternalSide(), F10}});
    AddRect(*ws, {-100, 0, 0, 50, 1, 1, 2, {F10, F10, InternalSide(), F10}});
    Build();
    EXPECT_FLOAT_EQ(B(0, 12), 50.0f / 150.0f);  // top row, beside the λ 0.5 partner
    EXPECT_FLOAT_EQ(B(0, 13), 50.0f / 75.0f);   // bottom row, beside the λ 2 partner
}

TEST_F(CoefficientArray, DeletedRecordReservesAnUntouchedBlock) {
    AddRect(*ws, {500, 500, 600, 600, 3, 3});
    AddRect(*ws, {0, 0, 100, 50, 4, 2, 1, {F10, F10, F10, F10}});
    ws->Rects.MarkDeleted(0);
    // The fill value −7 is no result of these sections, so an entry that still holds it was not
    // written.
    std::fill(ws->Coefficient.begin(), ws->Coefficient.end(), -7.0f);
    Build();
    EXPECT_EQ(ws->CoefficientStart[1], 24);
    EXPECT_TRUE(std::all_of(ws->Coefficient.begin(), ws->Coefficient.begin() + 24, [](float v) { return v == -7.0f; }));
    EXPECT_EQ(B(1, 0), 1.0f);
    EXPECT_EQ(ws->Coefficient[24 + 24], -7.0f);  // nothing written past the live block
}

TEST_F(CoefficientArray, MoreRecordsThanTheTableHoldsFailBeforeAnyBlock) {
    AddRect(*ws, {0, 0, 100, 50, 4, 2});
    // Only the count is raised, with no records behind it, so it has to be refused before the
    // records are walked.
    ws->Rects.Count = Rect::MaxRect + 1;
    std::fill(ws->Coefficient.begin(), ws->Coefficient.end(), -7.0f);
    EXPECT_EQ(MakeCoefficientArray(*ws, ui), 0);
    ASSERT_EQ(ui.Messages().size(), 1u);
    EXPECT_EQ(ui.Messages()[0], "矩形数量超过了限制 MaxRect ！");
    EXPECT_EQ(ws->Coefficient[0], -7.0f);
}

TEST_F(CoefficientArray, BlocksMayUseTheWholeArrayButNoMore) {
    // A deleted record reserves 12 + 2·(7000 + 486) = 14984 values, the live one 16.
    AddRect(*ws, {0, 0, 10, 10, 7000, 486});
    ws->Rects.MarkDeleted(0);
    AddRect(*ws, {0, 0, 10, 10, 1, 1, 1, {F10, F10, F10, F10}});
    Build();
    EXPECT_EQ(ws->CoefficientStart[2], 15000);
    // One more row in the deleted record reserves two more values, 15002 in all, so deleted
    // records count towards the limit as well.
    ws->Rects.Item(0).NY = 487;
    EXPECT_EQ(MakeCoefficientArray(*ws, ui), 0);
    ASSERT_EQ(ui.Messages().size(), 1u);
    EXPECT_EQ(ui.Messages()[0], "数组 Coefficient[]越限  ！");
}

struct LostLineCase {
    const char* name;
    bool column;  // which mesh line is moved away
    int index;
    const char* message;
};

class CoefficientArrayLostLine : public ::testing::TestWithParam<LostLineCase> {};

// Cells are 50 × 25, so the mesh columns lie at x = 25 and 75 and the rows, from the top, at y =
// 37.5 and 12.5. Each case needs one of these lines for one side of the rectangle.
TEST_P(CoefficientArrayLostLine, NamesTheSideWhoseCellsAreNotOnTheMesh) {
    auto ws = NewWorkspace();
    ScriptedUiServices ui;
    AddRect(*ws, {0, 0, 100, 50, 2, 2, 1, {F10, F10, F10, F10}});
    // The line is moved only after the mesh has been built, since CoordinatesCheck would put it
    // back. A shift of 1 is enough for the lookup to miss it.
    ASSERT_EQ(CoordinatesCheck(*ws, ui), 1);
    (GetParam().column ? ws->XX : ws->YY)[static_cast<std::size_t>(GetParam().index)] += 1.0f;
    EXPECT_EQ(MakeCoefficientArray(*ws, ui), 0);
    ASSERT_EQ(ui.Messages().size(), 1u);
    EXPECT_EQ(ui.Messages()[0], GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(Sides, CoefficientArrayLostLine,
                         ::testing::Values(LostLineCase{"Left", true, 0, "找不到第 0 个矩形左边第一列的坐标 x = 25.000000 ！"},
                                           LostLineCase{"Bottom", false, 1, "找不到第 0 个矩形下边第一排的坐标 y = 12.500000 ！"},
                                           LostLineCase{"Right", true, 1, "找不到第 0 个矩形右边第一列的坐标 x = 75.000000 ！"},
                                           LostLineCase{"Top", false, 0, "找不到第 0 个矩形上边第一排的坐标 y = 37.500000 ！"}),
                         [](const auto& info) { return std::string(info.param.name); });

// The right-hand rectangle reaches down only to y = 50, so the lower cell of the left one has no
// partner. The message gives the node looked for, in the next mesh column at x = 150 and in the
// cell's own row at y = 25.
TEST_F(CoefficientArray, InternalSideCellWithoutPartnerNamesItsNeighbourNode) {
    AddRect(*ws, {0, 0, 100, 100, 1, 2, 1, {F10, F10, InternalSide(), F10}});
    AddRect(*ws, {100, 50, 200, 100, 1, 1, 1, {InternalSide(), F10, F10, F10}});
    ASSERT_EQ(CoordinatesCheck(*ws, ui), 1);
    EXPECT_EQ(MakeCoefficientArray(*ws, ui), 0);
    ASSERT_EQ(ui.Messages().size(), 1u);
    EXPECT_EQ(ui.Messages()[0], "点 x=150.000000, y=25.000000 不属于任何一个矩形区域 ！");
}

// There is no mesh column to the left of the only one, so the message falls back on the side's own
// x = 0 with the cell's y = 50.
TEST_F(CoefficientArray, InternalSideAtTheEdgeOfTheMeshFailsWithoutLeavingIt) {
    AddRect(*ws, {0, 0, 100, 100, 1, 1, 1, {InternalSide(), F10, F10, F10}});
    ASSERT_EQ(CoordinatesCheck(*ws, ui), 1);
    EXPECT_EQ(MakeCoefficientArray(*ws, ui), 0);
    ASSERT_EQ(ui.Messages().size(), 1u);
    EXPECT_EQ(ui.Messages()[0], "点 x=0.000000, y=50.000000 不属于任何一个矩形区域 ！");
}

}  // namespace
}  // namespace korvi::test
