/*
 * Checks the line-by-line solution of the heat balance: the start field, the tridiagonal matrix
 * rows and the sweeps that solve one mesh line at a time. PrepareSweeps has to succeed before a
 * matrix or sweep call, because these read the mesh and segment tables it leaves in the workspace.
 * The expected numbers come from square cells of conductivity 1, where neighbouring nodes couple
 * with 1 and a first-kind side, half a cell away, with 2.
 */
#include <gtest/gtest.h>

#include <array>

#include "platform/headless/ScriptedUiServices.h"
#include "solver/InforLayout.h"
#include "solver/InitialField.h"
#include "solver/CoordinatesCheck.h"
#include "solver/MakeColumnMatrix.h"
#include "solver/MakeRowMatrix.h"
#include "solver/SweepColumn.h"
#include "solver/SweepRow.h"
#include "support/SectionBuilder.h"

namespace korvi::test {
namespace {

const SideCondition Adiabatic = SecondKindSide(0);

class LineSweep : public ::testing::Test {
protected:
    void Prepare() { ASSERT_EQ(PrepareSweeps(*ws, ui), "") << ui.Messages()[0]; }
    std::array<float, 3> Column(int n) const { return ws->ColumnMatrix[static_cast<std::size_t>(n)]; }
    std::array<float, 3> Row(int n) const { return ws->RowMatrix[static_cast<std::size_t>(n)]; }
    std::unique_ptr<TempField> ws = NewWorkspace();
    ScriptedUiServices ui;
};

// A matrix row holds the coupling to the previous node, minus the sum of all four conductances,
// and the coupling to the next node. For the top left node that is −(2 + 2 + 1 + 1) = −6; an inner
// column has 1 in place of the left side's 2, hence −5.
TEST_F(LineSweep, MatrixRowsReplaceInnerCouplingsAtTheSides) {
    const SideCondition f = FirstKindSide(10);
    AddRect(*ws, {0, 0, 30, 20, 3, 2, 1, {f, f, f, f}});
    Prepare();
    // Column 0, top node: left and top sides first kind (conductance 2 each), no north coupling.
    EXPECT_EQ(Column(0), (std::array<float, 3>{0, -6, 1}));
    EXPECT_EQ(Column(1), (std::array<float, 3>{1, -6, 0}));
    // Column 1, inner column: only the top side replaces a coupling.
    EXPECT_EQ(Column(2), (std::array<float, 3>{0, -5, 1}));
    EXPECT_EQ(Column(3), (std::array<float, 3>{1, -5, 0}));
    // Row 0 in pass order: columns 0, 1, 2 of the top row.
    EXPECT_EQ(Row(0), (std::array<float, 3>{0, -6, 1}));
    EXPECT_EQ(Row(1), (std::array<float, 3>{1, -5, 1}));
    EXPECT_EQ(Row(2), (std::array<float, 3>{1, -6, 0}));
    EXPECT_EQ(MakeColumnMatrix(*ws, ui, 1, 2), 4);
    EXPECT_EQ(MakeRowMatrix(*ws, ui, 1, 3), 6);
}

TEST_F(LineSweep, SingleNodeLineIsRightHandSideOverDiagonal) {
    const SideCondition f = FirstKindSide(7);
    AddRect(*ws, {0, 0, 10, 10, 1, 1, 1, {f, f, f, f}});
    Prepare();
    // All four sides hold 7, so the right-hand side is 4 · 2 · 7 = 56 and the diagonal 8, giving 7
    // in one sweep.
    EXPECT_EQ(SweepRow(*ws, ui, 0, 0), 1);
    EXPECT_EQ(NodeTemp(*ws, 0, 0), 7.0f);
}

TEST_F(LineSweep, RowSweepUsesTheRowAboveAsJustSolved) {
    AddRect(*ws, {0, 0, 10, 20, 1, 2, 1, {Adiabatic, FirstKindSide(0), Adiabatic, FirstKindSide(10)}});
    Prepare();
    // Row 0 is solved while row 1 is still at its start value 0: (2 · 10 + 1 · 0) / 3 = 20/3. Row
    // 1 then uses that new value: (20/3 + 2 · 0) / 3 = 20/9. With the old value above it, row 1
    // would stay at 0.
    EXPECT_EQ(SweepRow(*ws, ui, 0, 0), 1);
    EXPECT_EQ(SweepRow(*ws, ui, 1, 1), 2);
    EXPECT_FLOAT_EQ(NodeTemp(*ws, 0, 0), 20.0f / 3);
    EXPECT_FLOAT_EQ(NodeTemp(*ws, 0, 1), 20.0f / 9);
}

TEST_F(LineSweep, UnknownSegmentTypeStopsTheSweep) {
    AddRect(*ws, {0, 0, 30, 20, 3, 2, 1, {FirstKindSide(20), Adiabatic, Adiabatic, Adiabatic}});
    Prepare();
    // The type is spoilt after Prepare(), which would otherwise fail or write it anew. The sweep
    // and the matrix builder each report it, hence two messages, and the temperatures stay as they
    // were.
    ws->H_InforArray[infor::SegmentType(1)] = 5;
    const float before = NodeTemp(*ws, 0, 0);
    EXPECT_EQ(SweepRow(*ws, ui, 0, 0), -1);
    EXPECT_EQ(MakeRowMatrix(*ws, ui, 0, 0), -1);
    ASSERT_EQ(ui.Messages().size(), 2u);
    EXPECT_EQ(ui.Messages()[0], "第 1 线第 1 段的类型指示出错 ! (5)");
    EXPECT_EQ(NodeTemp(*ws, 0, 0), before);
}

TEST(InitialField, GivesZeroInsideAndMinus99Point9Outside) {
    auto ws = NewWorkspace();
    ScriptedUiServices ui;
    AddRect(*ws, {0, 0, 20, 10, 2, 1});
    AddRect(*ws, {0, 10, 10, 20, 1, 1});
    ASSERT_EQ(CoordinatesCheck(*ws, ui), 1);
    ASSERT_EQ(InitialField(*ws, ui), 1);
    EXPECT_EQ(NodeTemp(*ws, 0, 0), 0.0f);
    EXPECT_EQ(NodeTemp(*ws, 0, 1), 0.0f);
    // The top right node belongs to no rectangle and gets the marker −99.9 in place of a
    // temperature.
    EXPECT_EQ(NodeTemp(*ws, 1, 0), -99.9f);
    EXPECT_EQ(NodeTemp(*ws, 1, 1), 0.0f);
}

TEST(InitialField, KeepsAStoredResult) {
    auto ws = NewWorkspace();
    ScriptedUiServices ui;
    AddRect(*ws, {0, 0, 20, 10, 2, 1});
    ASSERT_EQ(CoordinatesCheck(*ws, ui), 1);
    ws->TField1[0] = 12.5f;
    // Computed is what protects the field: with 1 here, InitialField succeeds without resetting
    // the 12.5 to 0.
    ws->Computed = 1;
    ASSERT_EQ(InitialField(*ws, ui), 1);
    EXPECT_EQ(ws->TField1[0], 12.5f);
}

TEST(InitialField, MoreThanOneHundredThousandNodesFailWithoutEndingTheProgram) {
    auto ws = NewWorkspace();
    ScriptedUiServices ui;
    AddRect(*ws, {0, 0, 400, 250, 400, 250});
    ASSERT_EQ(CoordinatesCheck(*ws, ui), 1);
    EXPECT_EQ(InitialField(*ws, ui), 1);
    EXPECT_TRUE(ui.Messages().empty());
    // 400 · 250 = 100000 nodes just fit, and one more row makes 100400. Height and row count grow
    // together to keep the cells square, and CoordinatesCheck has to run again to take up the new
    // row. The 3.0 set below shows that a refusal writes nothing.
    ws->Rects.Item(0).Y2 = 251;
    ws->Rects.Item(0).NY = 251;
    ASSERT_EQ(CoordinatesCheck(*ws, ui), 1);
    ws->TField1[0] = 3.0f;
    EXPECT_EQ(InitialField(*ws, ui), 0);
    ASSERT_EQ(ui.Messages().size(), 1u);
    EXPECT_EQ(ui.Messages()[0], " 数组 TField1[] 越界 !");
    EXPECT_EQ(ws->TField1[0], 3.0f);
}

}  // namespace
}  // namespace korvi::test
