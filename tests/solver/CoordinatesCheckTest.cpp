/*
 * Tests how CoordinatesCheck turns a table of rectangles into the column and row centre lines of
 * one shared mesh, and when it refuses. Columns are chained from the left edge and rows from the
 * top, then every rectangle's own cells must agree with those lines. Accepted sections are
 * compared line by line. Refused ones must return 0 and leave one exact message in the scripted
 * UI, so the wording and printed numbers are part of what is tested.
 */
#include "solver/CoordinatesCheck.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/headless/ScriptedUiServices.h"
#include "support/SectionBuilder.h"

namespace korvi::test {
namespace {

// The line arrays have a fixed capacity, so only the first count entries are copied out for
// comparison.
std::vector<float> Lines(const std::array<float, kMeshLineCapacity>& lines, int count) {
    return {lines.begin(), lines.begin() + count};
}

TEST(CoordinatesCheck, ChainsTheColumnsLeftToRightAndTheRowsTopDown) {
    auto ws = NewWorkspace();
    ScriptedUiServices ui;
    AddRect(*ws, {0, 0, 100, 50, 4, 2});
    AddRect(*ws, {100, 0, 200, 50, 2, 2});
    ASSERT_EQ(CoordinatesCheck(*ws, ui), 1);
    EXPECT_TRUE(ui.Messages().empty());
    EXPECT_EQ(ws->COLUMS, 6);
    // Four cells over 100 mm are 25 mm wide, so the first centre is 12.5; the second rectangle
    // adds 50 mm cells centred at 125 and 175.
    EXPECT_EQ(Lines(ws->XX, ws->COLUMS), (std::vector<float>{12.5f, 37.5f, 62.5f, 87.5f, 125, 175}));
    EXPECT_EQ(ws->ROWS, 2);
    EXPECT_EQ(Lines(ws->YY, ws->ROWS), (std::vector<float>{37.5f, 12.5f}));
    EXPECT_EQ(ws->XMin, 0);
    EXPECT_EQ(ws->XMax, 200);
    EXPECT_EQ(ws->YMin, 0);
    EXPECT_EQ(ws->YMax, 50);
}

TEST(CoordinatesCheck, RowChainFollowsTheRectanglesBelowTheHighestOne) {
    auto ws = NewWorkspace();
    ScriptedUiServices ui;
    AddRect(*ws, {0, 0, 100, 30, 1, 3});
    AddRect(*ws, {0, 30, 100, 50, 1, 1});
    ASSERT_EQ(CoordinatesCheck(*ws, ui), 1);
    // Record 1 is highest and gives the single centre 40, though it was added last; record 0
    // follows with 10 mm rows at 25, 15 and 5.
    EXPECT_EQ(Lines(ws->YY, ws->ROWS), (std::vector<float>{40, 25, 15, 5}));
}

struct RefusedCase {
    const char* name;
    std::vector<RectSpec> rects;
    const char* message;
};

class CoordinatesCheckRefuses : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(CoordinatesCheckRefuses, WithItsMessage) {
    auto ws = NewWorkspace();
    ScriptedUiServices ui;
    for (const RectSpec& r : GetParam().rects) AddRect(*ws, r);
    EXPECT_EQ(CoordinatesCheck(*ws, ui), 0);
    // Asserted so that the message below is not read from an empty list.
    ASSERT_EQ(ui.Messages().size(), 1u);
    EXPECT_EQ(ui.Messages()[0], GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(
    Sections, CoordinatesCheckRefuses,
    ::testing::Values(
        RefusedCase{"CoarseRecordDefinesTheColumns",
                    {{0, 50, 100, 100, 2, 1}, {0, 0, 100, 50, 4, 1}},
                    "第 1 个矩形的网格与别的网格在 X 方向上没对齐 12.500000"},
        RefusedCase{"RowsOffTheMesh",
                    {{0, 0, 100, 50, 1, 2}, {100, 0, 200, 50, 1, 1}},
                    "第 1 个矩形的网格与别的网格在 Y 方向上没对齐 25.000000"},
        RefusedCase{"GapInX", {{0, 0, 100, 100}, {150, 0, 250, 100}},
                    "矩形在 X 方向上的排列不连续 ! 100.000000  250.000000"},
        RefusedCase{"GapInY", {{0, 150, 100, 250}, {0, 0, 100, 100}},
                    "矩形在 Y 方向上的排列不连续 ! 150.000000  250.000000"},
        RefusedCase{"RowChainEndingAboveTheBottom",
                    {{0, 50, 100, 100}, {0, 0.05f, 50, 50}, {50, 0, 100, 50}},
                    "矩形在 Y 方向上的排列不连续 ! 0.050000  100.000000"},
        RefusedCase{"ColumnChainOf501", {{0, 0, 300, 10, 300, 1}, {300, 0, 501, 10, 201, 1}},
                    "数组 XX[] 越界 COLUMS > 500 !"},
        RefusedCase{"RowChainOf501", {{0, 201, 10, 501, 1, 300}, {0, 0, 10, 201, 1, 201}},
                    "数组 YY[] 越界 ROWS > 500 !"},
        // 30 mm cells whose centres lie on every third line of the 10 mm cells beside them.
        RefusedCase{"CoarseColumnsBesideFineOnes", {{0, 0, 60, 10, 6, 1}, {0, 10, 60, 40, 2, 1}},
                    "第 1 个矩形的网格与别的网格在 X 方向上没对齐 5.000000"},
        RefusedCase{"CoarseRowsBesideFineOnes", {{0, 0, 10, 60, 1, 6}, {10, 0, 40, 60, 1, 2}},
                    "第 1 个矩形的网格与别的网格在 Y 方向上没对齐 55.000000"},
        // The centre test runs for every rectangle before any foreign line is looked for.
        RefusedCase{"OffLineCentreBeforeForeignLine",
                    {{0, 0, 60, 10, 6, 1}, {0, 10, 60, 40, 2, 1}, {0, 40, 60, 50, 4, 1}},
                    "第 2 个矩形的网格与别的网格在 X 方向上没对齐 7.500000"},
        RefusedCase{"MeshCountZero", {{0, 0, 100, 100, 0, 1}}, "第 0 个矩形的尺寸或网格数无效 ！"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CoordinatesCheck, ColumnChainEndingJustShortOfTheRightEdgeIsComplete) {
    auto ws = NewWorkspace();
    ScriptedUiServices ui;
    AddRect(*ws, {0, 0, 100, 50, 1, 1});
    AddRect(*ws, {0, 50, 100.05f, 100, 1, 1});
    // The chain ends at 100 and the section at 100.05, which is accepted as complete, so the
    // refusal comes from the later alignment test: the centres are 50 and about 50.025. Rows
    // ending 0.05 above the bottom are refused as a gap instead.
    EXPECT_EQ(CoordinatesCheck(*ws, ui), 0);
    EXPECT_EQ(ws->COLUMS, 1);
    EXPECT_EQ(ws->ROWS, 2);
    ASSERT_EQ(ui.Messages().size(), 1u);
    // Only the start of the message is compared, leaving out the coordinate printed after it.
    EXPECT_EQ(ui.Messages()[0].rfind("第 1 个矩形的网格与别的网格在 X 方向上没对齐", 0), 0u) << ui.Messages()[0];
}

TEST(CoordinatesCheck, FiveHundredColumnsAndRowsFit) {
    auto ws = NewWorkspace();
    ScriptedUiServices ui;
    AddRect(*ws, {0, 0, 300, 10, 300, 1});
    AddRect(*ws, {300, 0, 500, 10, 200, 1});
    AddRect(*ws, {0, -490, 500, 0, 500, 490});
    ASSERT_EQ(CoordinatesCheck(*ws, ui), 1) << ui.Messages()[0];
    EXPECT_EQ(ws->COLUMS, 500);
    // The top rectangles share one row, followed by 490 rows below them. The second workspace
    // takes the row count to the limit itself.
    EXPECT_EQ(ws->ROWS, 491);
    auto tall = NewWorkspace();
    AddRect(*tall, {0, 0, 10, 500, 1, 500});
    ASSERT_EQ(CoordinatesCheck(*tall, ui), 1);
    EXPECT_EQ(tall->ROWS, 500);
}

TEST(CoordinatesCheck, TableOfDeletedRecordsBuildsNoMesh) {
    auto ws = NewWorkspace();
    ScriptedUiServices ui;
    AddRect(*ws, {0, 0, 100, 100, 2, 2});
    ws->Rects.MarkDeleted(0);
    // Arbitrary marker counts, which must survive because the check refuses before it builds
    // anything.
    ws->COLUMS = 7;
    ws->ROWS = 9;
    EXPECT_EQ(CoordinatesCheck(*ws, ui), 0);
    ASSERT_EQ(ui.Messages().size(), 1u);
    EXPECT_EQ(ui.Messages()[0], "没有可以计算的矩形（所有矩形都已删除）！");
    EXPECT_EQ(ws->COLUMS, 7);
    EXPECT_EQ(ws->ROWS, 9);
}

TEST(CoordinatesCheck, AnEmptyTableIsNotCalledDeleted) {
    auto ws = NewWorkspace();
    ScriptedUiServices ui;
    EXPECT_EQ(CoordinatesCheck(*ws, ui), 0);
    ASSERT_EQ(ui.Messages().size(), 1u);
    EXPECT_EQ(ui.Messages()[0], "没有可以计算的矩形（剖面中还没有矩形）！");
}

TEST(CoordinatesCheck, FirstRecordWinsATieForTheChainStart) {
    auto ws = NewWorkspace();
    ScriptedUiServices ui;
    AddRect(*ws, {0, 0, 100, 50, 2, 1});
    AddRect(*ws, {0, 50, 100, 100, 2, 2});
    AddRect(*ws, {100, 0, 200, 100, 1, 2});
    // The result is not asserted: record 2 has a row centre at 75, which is not among the row
    // lines. The lines are filled in before such a refusal, so they can still be compared.
    CoordinatesCheck(*ws, ui);
    // Had record 2 started the rows, the first centre would be 75 instead of 87.5.
    EXPECT_EQ(Lines(ws->XX, ws->COLUMS), (std::vector<float>{25, 75, 150}));
    // Records 1 and 2 both reach y = 100; record 1 comes first and starts the rows.
    EXPECT_EQ(Lines(ws->YY, ws->ROWS), (std::vector<float>{87.5f, 62.5f, 25}));
}

}  // namespace
}  // namespace korvi::test
