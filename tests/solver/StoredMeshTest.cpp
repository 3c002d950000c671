/*
 * Tests two lookups on a stored mesh: whether its line counts fit the arrays, and which line lies
 * nearest to a coordinate. No solve runs; the fixture writes counts and positions by hand, and a
 * search yields an index or, with no line near enough, a value that tests false.
 */
#include "solver/StoredMesh.h"

#include <gtest/gtest.h>

#include <memory>

namespace korvi {
namespace {

class StoredMeshTest : public ::testing::Test {
protected:
    std::unique_ptr<TempField> ws = std::make_unique<TempField>();
    // Columns 1 and 2 lie only 0.05 apart, so one coordinate can be within reach of both; Y falls
    // as the row index grows.
    void SetUp() override {
        ws->COLUMS = 3;
        ws->ROWS = 2;
        ws->XX[0] = 10.0f;
        ws->XX[1] = 20.0f;
        ws->XX[2] = 20.05f;
        ws->YY[0] = 50.0f;
        ws->YY[1] = 30.0f;
    }
};

struct MeshSize {
    int columns, rows;
    bool usable;
};

class StoredMeshSizeTest : public ::testing::TestWithParam<MeshSize> {};

TEST_P(StoredMeshSizeTest, IsUsableOnlyWithinTheArrayCapacities) {
    const auto ws = std::make_unique<TempField>();
    ws->COLUMS = GetParam().columns;
    ws->ROWS = GetParam().rows;
    EXPECT_EQ(HasUsableMesh(*ws), GetParam().usable);
}

// Either count may reach 500, but the node total is bounded too: 500 x 200 is 100000 and passes,
// 500 x 201 is 100500 and fails.
INSTANTIATE_TEST_SUITE_P(Sizes, StoredMeshSizeTest,
                         ::testing::Values(MeshSize{1, 1, true}, MeshSize{500, 200, true}, MeshSize{200, 500, true},
                                           MeshSize{0, 5, false}, MeshSize{5, 0, false}, MeshSize{-3, 5, false},
                                           MeshSize{501, 1, false}, MeshSize{1, 501, false},
                                           MeshSize{500, 201, false}));

TEST_F(StoredMeshTest, TheNearestLineWithinATenthOfAMillimetreIsFound) {
    EXPECT_EQ(NearestColumn(*ws, 20.02f), 1);  // 20.05 is near too, but further
    EXPECT_EQ(NearestColumn(*ws, 20.04f), 2);  // 20.0 is near too, but further
    EXPECT_EQ(NearestColumn(*ws, 10.09f), 0);
    EXPECT_FALSE(NearestColumn(*ws, 10.11f));
    EXPECT_EQ(NearestRow(*ws, 29.95f), 1);
    EXPECT_FALSE(NearestRow(*ws, 40.0f));
}

TEST_F(StoredMeshTest, OfTwoEquallyNearLinesTheFirstIsFound) {
    ws->XX[0] = 1.0f;
    ws->XX[1] = 1.0625f;  // both exact in single precision, 1.03125 halfway between them
    EXPECT_EQ(NearestColumn(*ws, 1.03125f), 0);
}

TEST_F(StoredMeshTest, LinesBeyondTheUsedCountAreNotSearched) {
    // Index 3 is the first past COLUMS, so even this exact match must be ignored.
    ws->XX[3] = 99.0f;
    EXPECT_FALSE(NearestColumn(*ws, 99.0f));
}

}  // namespace
}  // namespace korvi
