/*
 * Checks the tables that split each mesh column (V) and row (H) into lines, unbroken runs of
 * nodes, and each line into segments, one for each rectangle it crosses. CoordinatesCheck has to
 * build the mesh first; then MakeV_InforArray and MakeH_InforArray each fill their own array and
 * totals. Counts and line tables grow from the front of an array and the segments from its back,
 * so overflow means that the two would meet. Some tests compare raw entries, others read them
 * through InforReader.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/headless/ScriptedUiServices.h"
#include "solver/CoordinatesCheck.h"
#include "solver/InforLayout.h"
#include "solver/MakeH_InforArray.h"
#include "solver/MakeV_InforArray.h"
#include "support/SectionBuilder.h"

namespace korvi::test {
namespace {

std::vector<int> Front(const std::array<std::int32_t, kInforCapacity>& a, int count) {
    return {a.begin(), a.begin() + count};
}
// The last segments are stored lowest, so the result starts with the highest segment number asked
// for.
std::vector<int> Back(const std::array<std::int32_t, kInforCapacity>& a, int count) {
    return {a.end() - count, a.end()};
}

class InforArray : public ::testing::Test {
protected:
    // A failed ASSERT leaves only this helper; the test body goes on. The streamed message is read
    // only on failure, since a mesh that passes leaves the list empty.
    void Mesh() { ASSERT_EQ(CoordinatesCheck(*ws, ui), 1) << ui.Messages()[0]; }
    std::unique_ptr<TempField> ws = NewWorkspace();
    ScriptedUiServices ui;
};

TEST_F(InforArray, ThreeByTwoRectangleHasOneSegmentPerLine) {
    AddRect(*ws, {0, 0, 30, 20, 3, 2});
    Mesh();
    ASSERT_EQ(MakeV_InforArray(*ws, ui), 1);
    EXPECT_EQ(ws->V_LINES, 3);
    EXPECT_EQ(ws->V_SECTIONS, 3);
    // Three totals and then four entries per column, as each column is a single line here: 3 + 4 ·
    // 3 = 15.
    EXPECT_EQ(Front(ws->V_InforArray, 15), (std::vector<int>{3, 3, 3, 1, 1, 1, 2, 1, 3, 1, 1, 1, 2, 1, 3}));
    // Segments 3, 2, 1 from entry 9989 up: type, last row, first row, rectangle.
    EXPECT_EQ(Back(ws->V_InforArray, 12), (std::vector<int>{1, 1, 0, 0, 0, 1, 0, 0, -1, 1, 0, 0}));

    ASSERT_EQ(MakeH_InforArray(*ws, ui), 1);
    EXPECT_EQ(ws->H_LINES, 2);
    EXPECT_EQ(ws->H_SECTIONS, 2);
    EXPECT_EQ(Front(ws->H_InforArray, 11), (std::vector<int>{2, 2, 2, 1, 1, 1, 2, 1, 1, 1, 2}));
    // Row 0 is the rectangle's top row (type 1), row 1 its bottom row (type −1); columns 0..2.
    EXPECT_EQ(Back(ws->H_InforArray, 8), (std::vector<int>{-1, 2, 0, 0, 1, 2, 0, 0}));
    EXPECT_TRUE(ui.Messages().empty());
}

// Rows count from the top, so the upper rectangle takes rows 0 and 1 and the lower one rows 2 to
// 4. They touch at y = 30, which starts a new segment but not a new line.
TEST_F(InforArray, ColumnThroughTwoRectanglesIsOneLineOfTwoSegments) {
    AddRect(*ws, {0, 30, 10, 50, 1, 2});
    AddRect(*ws, {0, 0, 10, 30, 1, 3});
    Mesh();
    ASSERT_EQ(MakeV_InforArray(*ws, ui), 1);
    const InforReader info(ws->V_InforArray);
    EXPECT_EQ(info.LineCount(0), 1);
    EXPECT_EQ(info.SegmentCount(info.FirstLine(0)), 2);
    const int s = info.FirstSegment(info.FirstLine(0));
    const LineSegment upper = info.Segment(s), lower = info.Segment(s + 1);
    EXPECT_EQ(upper.Rect, 0);
    EXPECT_EQ(upper.First, 0);
    EXPECT_EQ(upper.Last, 1);
    EXPECT_EQ(upper.Type, 2);  // a rectangle of a single column
    EXPECT_EQ(lower.Rect, 1);
    EXPECT_EQ(lower.First, 2);
    EXPECT_EQ(lower.Last, 4);
}

TEST_F(InforArray, HoleSplitsAColumnIntoTwoLines) {
    // A U-shaped section: the middle column has a hole at its top.
    AddRect(*ws, {0, 0, 30, 10, 3, 1});
    AddRect(*ws, {0, 10, 10, 30, 1, 2});
    AddRect(*ws, {20, 10, 30, 30, 1, 2});
    AddRect(*ws, {0, 30, 30, 40, 3, 1});
    Mesh();
    ASSERT_EQ(MakeV_InforArray(*ws, ui), 1);
    // Rows 1 and 2 of the middle column are empty, so it has one line in row 0 and another in row
    // 3. The totals are 1 + 2 + 1 = 4 lines.
    const InforReader info(ws->V_InforArray);
    EXPECT_EQ(info.LineCount(0), 1);
    EXPECT_EQ(info.LineCount(1), 2);
    EXPECT_EQ(ws->V_LINES, 4);
    const int line = info.FirstLine(1);
    const LineSegment top = info.Segment(info.FirstSegment(line));
    const LineSegment bottom = info.Segment(info.FirstSegment(line + 1));
    EXPECT_EQ(top.Rect, 3);
    EXPECT_EQ(top.First, 0);
    EXPECT_EQ(top.Last, 0);
    EXPECT_EQ(top.Type, 0);
    EXPECT_EQ(bottom.Rect, 0);
    EXPECT_EQ(bottom.First, 3);
    EXPECT_EQ(bottom.Last, 3);
    ASSERT_EQ(MakeH_InforArray(*ws, ui), 1);
    // Row 1 crosses both uprights with the hole between them.
    EXPECT_EQ(InforReader(ws->H_InforArray).LineCount(1), 2);
}

TEST_F(InforArray, ColumnWhoseOnlyNodeIsInTheLastRow) {
    AddRect(*ws, {0, 0, 10, 30, 1, 3});
    AddRect(*ws, {10, 0, 20, 10, 1, 1});
    Mesh();
    ASSERT_EQ(MakeV_InforArray(*ws, ui), 1);
    const InforReader info(ws->V_InforArray);
    // The short rectangle fills only row 2, the last of three, so the run both starts and ends
    // where the column scan stops.
    const LineSegment s = info.Segment(info.FirstSegment(info.FirstLine(1)));
    EXPECT_EQ(s.First, 2);
    EXPECT_EQ(s.Last, 2);
    EXPECT_EQ(s.Rect, 1);
}

TEST_F(InforArray, PositionWithoutComputingNodeFails) {
    // Columns from a chain whose middle rectangle is deleted after the mesh was built.
    AddRect(*ws, {0, 0, 10, 10});
    AddRect(*ws, {10, 0, 20, 10});
    AddRect(*ws, {20, 0, 30, 10});
    Mesh();
    // This has to follow Mesh(): the mesh keeps the column at 10..20, but no live rectangle covers
    // it any more.
    ws->Rects.MarkDeleted(1);
    EXPECT_EQ(MakeV_InforArray(*ws, ui), 0);
    ASSERT_EQ(ui.Messages().size(), 1u);
    EXPECT_EQ(ui.Messages()[0], "第 1 列没有计算点 ！");
    // A gap is an error only when it empties a whole line of the mesh. Row 0 still has nodes on
    // both sides of it and becomes two lines.
    ASSERT_EQ(MakeH_InforArray(*ws, ui), 1);
    EXPECT_EQ(InforReader(ws->H_InforArray).LineCount(0), 2);
}

TEST_F(InforArray, RowWithoutComputingNodeFails) {
    AddRect(*ws, {0, 20, 10, 30});
    AddRect(*ws, {0, 10, 10, 20});
    AddRect(*ws, {0, 0, 10, 10});
    Mesh();
    ws->Rects.MarkDeleted(1);
    EXPECT_EQ(MakeH_InforArray(*ws, ui), 0);
    ASSERT_EQ(ui.Messages().size(), 1u);
    EXPECT_EQ(ui.Messages()[0], "第 1 排没有计算点 ！");
}

// Ten layers across 250 columns: every column line has ten segments.
TEST_F(InforArray, ColumnInformationOverflowNamesTheFullTotals) {
    // The 2500 segments take four entries each, 10000 in all, and the front needs 3 + 4 · 250 =
    // 1003 more. The message gives complete totals, so counting does not stop where the room ends.
    for (int layer = 0; layer < 10; ++layer) {
        AddRect(*ws, {0, 10.0f * layer, 250, 10.0f * layer + 10, 250, 1});
    }
    Mesh();
    EXPECT_EQ(MakeV_InforArray(*ws, ui), 0);
    ASSERT_EQ(ui.Messages().size(), 1u);
    EXPECT_EQ(ui.Messages()[0], "COLUMS=250  V_LINES=250  V_SECTIONS=2500\nV_InforArray is overflow !");
    // The same mesh fits by rows: ten rows of one segment each.
    EXPECT_EQ(MakeH_InforArray(*ws, ui), 1);
}

TEST_F(InforArray, RowInformationOverflowNamesTheFullTotals) {
    for (int layer = 0; layer < 10; ++layer) {
        AddRect(*ws, {10.0f * layer, 0, 10.0f * layer + 10, 250, 1, 250});
    }
    Mesh();
    EXPECT_EQ(MakeH_InforArray(*ws, ui), 0);
    ASSERT_EQ(ui.Messages().size(), 1u);
    EXPECT_EQ(ui.Messages()[0], "ROWS=250  H_LINES=250  H_SECTIONS=2500\nH_InforArray is overflow !");
}

// This stays within the capacity: 1000 segments take 4000 entries and the front 3 + 4 · 500 =
// 2003.
TEST_F(InforArray, TwoLayersOverFiveHundredColumnsFit) {
    AddRect(*ws, {0, 0, 500, 10, 500, 1});
    AddRect(*ws, {0, 10, 500, 20, 500, 1});
    Mesh();
    EXPECT_EQ(MakeV_InforArray(*ws, ui), 1);
    EXPECT_EQ(ws->V_SECTIONS, 1000);
}

}  // namespace
}  // namespace korvi::test
