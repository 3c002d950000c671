/*
 * Checks how the boundary values of the records are laid out in one array of 15000: each record
 * owns a block, the blocks follow in table order, and inside a block the four sides follow one
 * another. A record whose block cannot be placed gets an empty result.
 */
#include "solver/BoundaryBlock.h"

#include <gtest/gtest.h>

#include <memory>

#include "support/SectionOnMesh.h"

namespace korvi {
namespace {

class BoundaryBlockTest : public ::testing::Test {
protected:
    std::unique_ptr<TempField> ws = std::make_unique<TempField>();
};

// The first block takes 2 × (4 + 3) + 8 = 22 values, so the second starts at 22; its own size is 2
// × (2 + 5) + 8 = 22 as well.
TEST_F(BoundaryBlockTest, EachRecordTakesTwiceItsCountsPlusEightValuesInTableOrder) {
    test::AddRect(*ws, 0, 0, 100, 100, 4, 3);
    test::AddRect(*ws, 100, 0, 200, 100, 2, 5);
    const auto first = FindBoundaryBlock(ws->Rects, 0);
    const auto second = FindBoundaryBlock(ws->Rects, 1);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->Start, 0);
    EXPECT_EQ(second->Start, 22);
    EXPECT_EQ(*BoundaryBlockSize(ws->Rects.Item(1)), 22);
}

// Left takes 5 + 2 values and ends before 29, Bottom 2 + 2 and ends before 33, Right again 7, so
// Top starts at 40.
TEST_F(BoundaryBlockTest, SegmentsRunLeftBottomRightTopEachWithTwoEnds) {
    test::AddRect(*ws, 0, 0, 100, 100, 4, 3);
    test::AddRect(*ws, 100, 0, 200, 100, 2, 5);
    const BoundaryBlock b = *FindBoundaryBlock(ws->Rects, 1);
    EXPECT_EQ(b.SegmentStart(Left), 22);
    EXPECT_EQ(b.SegmentStart(Bottom), 22 + 5 + 2);
    EXPECT_EQ(b.SegmentStart(Right), 22 + 2 + 5 + 4);
    EXPECT_EQ(b.SegmentStart(Top), 22 + 2 + 10 + 6);
    EXPECT_EQ(b.Cells(Left), 5);
    EXPECT_EQ(b.Cells(Right), 5);
    EXPECT_EQ(b.Cells(Bottom), 2);
    EXPECT_EQ(b.Cells(Top), 2);
}

// Deleting a record must not shift the blocks of the records after it.
TEST_F(BoundaryBlockTest, ADeletedRecordKeepsItsBlockReserved) {
    test::AddRect(*ws, 0, 0, 100, 100, 4, 3);
    test::AddRect(*ws, 100, 0, 200, 100, 2, 5);
    ws->Rects.MarkDeleted(0);
    EXPECT_EQ(FindBoundaryBlock(ws->Rects, 1)->Start, 22);
}

TEST_F(BoundaryBlockTest, ABlockEndingAtTheLimitFitsAndOneBeyondDoesNot) {
    test::AddRect(*ws, 0, 0, 100, 100, 1, 1);            // 12 values
    test::AddRect(*ws, 0, 0, 100, 100, 3745, 3745);      // 14988 values: ends at 15000
    EXPECT_EQ(FindBoundaryBlock(ws->Rects, 1)->Start, 12);
    ws->Rects.Item(1).NX = 3746;  // ends at 15002
    EXPECT_FALSE(FindBoundaryBlock(ws->Rects, 1));
}

TEST_F(BoundaryBlockTest, NegativeCountsBeforeARecordLeaveItWithoutABlock) {
    test::AddRect(*ws, 0, 0, 100, 100, 1, 1);
    test::AddRect(*ws, 0, 0, 100, 100, 1, 1);
    // The formula would give 2 × (1 − 20) + 8 = −30 and put the next block before the start of the
    // array.
    ws->Rects.Item(0).NY = -20;
    EXPECT_FALSE(BoundaryBlockSize(ws->Rects.Item(0)));
    EXPECT_FALSE(FindBoundaryBlock(ws->Rects, 1));
}

TEST_F(BoundaryBlockTest, RecordsOutsideTheTableHaveNoBlock) {
    test::AddRect(*ws, 0, 0, 100, 100, 1, 1);
    EXPECT_FALSE(FindBoundaryBlock(ws->Rects, -1));
    EXPECT_FALSE(FindBoundaryBlock(ws->Rects, 1));
}

}  // namespace
}  // namespace korvi
