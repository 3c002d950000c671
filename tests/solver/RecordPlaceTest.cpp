/*
 * Checks how a rectangle record is matched to the calculated mesh: FindRecordPlace gives its first
 * column, top row, cell size and boundary block, and FindPlacedRecordAt looks for a placed record
 * under a point. The tests share one laid-out section, and several then alter a record, a mesh
 * line or the mesh size so that records and mesh disagree. The lookup must then return nothing
 * rather than a wrong place.
 */
#include "solver/RecordPlace.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>

#include "support/SectionOnMesh.h"

namespace korvi {
namespace {

// Two rectangles side by side under a third, on one mesh: columns 25, 75, 125, 175 and rows
// 175, 125, 75, 25 (row 0 at the top).
class RecordPlaceTest : public ::testing::Test {
protected:
    std::unique_ptr<TempField> ws = std::make_unique<TempField>();
    void SetUp() override {
        test::AddRect(*ws, 0, 0, 100, 100, 2, 2);
        test::AddRect(*ws, 100, 0, 200, 100, 2, 2);
        test::AddRect(*ws, 0, 100, 200, 200, 4, 2);
        test::LayOutMesh(*ws);
    }
};

TEST_F(RecordPlaceTest, FindsTheFirstColumnAndTopRowOfEachRecord) {
    struct Expected {
        int record, c0, r0;
    };
    // Rows count from the top, so the two lower rectangles, with centres at 75 and 25, begin at
    // row 2 and the upper one at row 0.
    for (const Expected e : {Expected{0, 0, 2}, Expected{1, 2, 2}, Expected{2, 0, 0}}) {
        const auto place = FindRecordPlace(*ws, e.record);
        ASSERT_TRUE(place) << "record " << e.record;
        EXPECT_EQ(place->C0, e.c0) << "record " << e.record;
        EXPECT_EQ(place->R0, e.r0) << "record " << e.record;
    }
}

TEST_F(RecordPlaceTest, GivesTheCellGeometryAndTheBlock) {
    const RecordPlace p = *FindRecordPlace(*ws, 2);
    EXPECT_EQ(p.Dx, 50.0f);
    EXPECT_EQ(p.Dy, 50.0f);
    EXPECT_EQ(p.Xc0, 25.0f);
    EXPECT_EQ(p.Yc0, 175.0f);
    EXPECT_EQ(p.Block.Start, 32);  // after two blocks of 16
    EXPECT_EQ(p.NX(), 4);
    EXPECT_EQ(p.NY(), 2);
    // Cell (1, 1) of record 2 is the node in column 1, row 1.
    EXPECT_EQ(p.CellNode(*ws, 1, 1), 1 * ws->ROWS + 1);
}

TEST_F(RecordPlaceTest, AcceptsAMeshLineWithinATenthOfAMillimetre) {
    // Record 1 has its first cell centre at 100 + 50/2 = 125, so the two values tried lie 0.09 and
    // 0.11 away, one on each side of the limit.
    ws->XX[2] = 125.09f;
    EXPECT_EQ(FindRecordPlace(*ws, 1)->C0, 2);
    ws->XX[2] = 125.11f;
    EXPECT_FALSE(FindRecordPlace(*ws, 1));
}

struct Unplaced {
    const char* name;
    std::function<void(TempField&)> change;
};

// Each case spoils the workspace after the mesh is laid out, then asks for record 1, which had a
// place until then. The last two cases alter record 0 instead, because the block of record 1
// starts after that of record 0.
class RecordWithoutPlaceTest : public RecordPlaceTest, public ::testing::WithParamInterface<Unplaced> {};

TEST_P(RecordWithoutPlaceTest, HasNoPlaceInsteadOfAGuess) {
    GetParam().change(*ws);
    EXPECT_FALSE(FindRecordPlace(*ws, 1));
}

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

INSTANTIATE_TEST_SUITE_P(
    Cases, RecordWithoutPlaceTest,
    ::testing::Values(
        Unplaced{"Deleted", [](TempField& w) { w.Rects.MarkDeleted(1); }},
        Unplaced{"CopiedAfterTheCalculation",
                 [](TempField& w) {
                     w.Rects.Item(1).X1 += 1000;
                     w.Rects.Item(1).X2 += 1000;
                 }},
        Unplaced{"MeshChangedAfterTheCalculation", [](TempField& w) { w.Rects.Item(1).NX = 3; }},
        Unplaced{"CellsRunPastTheLastColumn",
                 [](TempField& w) {
                     // Cells stay 50 wide and the first centre stays at 125, which matches column
                     // 2, but three cells from there need column 4 and the last is 3.
                     w.Rects.Item(1).X2 = 250;
                     w.Rects.Item(1).NX = 3;
                 }},
        Unplaced{"CellsRunPastTheLastRow",
                 [](TempField& w) {
                     // The top centre is still 75, in row 2; four rows from there would end at row
                     // 5, past row 3.
                     w.Rects.Item(1).Y1 = -100;
                     w.Rects.Item(1).NY = 4;
                 }},
        Unplaced{"NoCells", [](TempField& w) { w.Rects.Item(1).NX = 0; }},
        Unplaced{"NoWidth", [](TempField& w) { w.Rects.Item(1).X2 = w.Rects.Item(1).X1; }},
        Unplaced{"CoordinateNotANumber", [](TempField& w) { w.Rects.Item(1).Y2 = kNaN; }},
        Unplaced{"MeshLineNotANumber", [](TempField& w) { w.XX[2] = kNaN; }},
        Unplaced{"MoreColumnsThanTheArrayHolds", [](TempField& w) { w.COLUMS = 501; }},
        Unplaced{"MoreNodesThanTheFieldHolds",
                 [](TempField& w) {
                     // 400 columns are within the limit of 500, but 400 × 400 = 160000 nodes
                     // exceed the field's 100000.
                     w.COLUMS = 400;
                     w.ROWS = 400;
                 }},
        Unplaced{"NoRows", [](TempField& w) { w.ROWS = 0; }},
        Unplaced{"BlockPastTheEndOfBoundaryTemp", [](TempField& w) { w.Rects.Item(0).NX = 7490; }},
        Unplaced{"BlocksBeforeItUnreadable", [](TempField& w) { w.Rects.Item(0).NY = -50; }}),
    [](const ::testing::TestParamInfo<Unplaced>& info) { return info.param.name; });

TEST_F(RecordPlaceTest, RecordsOutsideTheTableHaveNoPlace) {
    EXPECT_FALSE(FindRecordPlace(*ws, -1));
    EXPECT_FALSE(FindRecordPlace(*ws, 3));
    ws->Rects.Count = 9999;  // a corrupt count never reads past the table
    EXPECT_FALSE(FindRecordPlace(*ws, Rect::MaxRect));
}

// The lowest record number wins: (100, 100) touches all three rectangles and gives 0, while (150,
// 100) touches only 1 and 2 and gives 1.
TEST_F(RecordPlaceTest, APointOnASharedEdgeBelongsToTheFirstRecord) {
    EXPECT_EQ(FindPlacedRecordAt(*ws, 100, 50)->Record, 0);
    EXPECT_EQ(FindPlacedRecordAt(*ws, 100, 100)->Record, 0);
    EXPECT_EQ(FindPlacedRecordAt(*ws, 150, 100)->Record, 1);
    EXPECT_EQ(FindPlacedRecordAt(*ws, 150, 150)->Record, 2);
}

TEST_F(RecordPlaceTest, ASearchPassesOverRecordsWithoutAPlace) {
    // Three cells over 100 mm put the first centre at 16.67, where no mesh line lies. The shared
    // edge then falls to record 1, while (50, 50) lies in record 0 alone and finds nothing.
    ws->Rects.Item(0).NX = 3;  // edited after the calculation
    EXPECT_EQ(FindPlacedRecordAt(*ws, 100, 50)->Record, 1);
    EXPECT_FALSE(FindPlacedRecordAt(*ws, 50, 50));
}

TEST_F(RecordPlaceTest, ASearchPassesOverDeletedRecordsAndFindsNothingOutside) {
    ws->Rects.MarkDeleted(0);
    EXPECT_EQ(FindPlacedRecordAt(*ws, 100, 50)->Record, 1);
    EXPECT_FALSE(FindPlacedRecordAt(*ws, 250, 50));
    EXPECT_FALSE(FindPlacedRecordAt(*ws, kNaN, 50));
}

}  // namespace
}  // namespace korvi
