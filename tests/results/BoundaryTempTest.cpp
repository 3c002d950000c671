/*
 * Tests MakeBoundaryTemp, which turns the cell temperatures of a section into temperatures along
 * the sides of its rectangles. A test adds rectangles, sets the kinds of their sides, lays the
 * cells out on a mesh with a given temperature field and then runs the calculation; a record
 * changed after LayOutMesh no longer agrees with the stored mesh. Results are read back as one
 * segment per side, with an end value before and after the faces, and as the mean, largest and
 * smallest value of the side. The four result arrays start with a marker value, which shows what a
 * run left unwritten.
 */
#include "results/BoundaryTemp.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "support/SectionOnMesh.h"
#include "platform/headless/ScriptedUiServices.h"

namespace korvi {
namespace {

using test::SideEntry;
using test::SideValue;

// Lies well above the temperatures these tests expect, so finding it after a run means that
// nothing was stored in that entry.
constexpr float kUntouched = 777.0f;

class BoundaryTempTest : public ::testing::Test {
protected:
    std::unique_ptr<TempField> ws = std::make_unique<TempField>();
    ScriptedUiServices ui;

    void SetUp() override {
        ws->BoundaryTemp.fill(kUntouched);
        ws->SideMeanTemp.fill(kUntouched);
        ws->SideMaxTemp.fill(kUntouched);
        ws->SideMinTemp.fill(kUntouched);
    }
    // Returns 1 when the boundary temperatures were made and 0 when the blocks do not fit the
    // array; the message for that case is then found in ui.
    int Run() { return MakeBoundaryTemp(*ws, ui); }
    // m counts from top to bottom or from left to right: 0 is the first end, 1 to n are the faces
    // of the n cells, and n + 1 is the last end. A side with three cells thus has five values.
    float Value(int record, int side, int m) { return SideValue(*ws, record, side, m); }
};

// A side's profile: face values taken from the cells (second kind without flux), three or two
// cells along the side.
struct ProfileCase {
    const char* name;
    int side;
    std::vector<float> faces;  // top to bottom, or left to right
    // An end lies half a cell beyond the centre of the outer face and so continues the profile by
    // half a step. For 10, 12, 20 the first end is 10 − (12 − 10) / 2 = 9 and the last is 20 + (20
    // − 12) / 2 = 24, while the mean is 42 / 3 = 14.
    float firstEnd, lastEnd, mean, largest, smallest;
};

class SideProfileTest : public BoundaryTempTest, public ::testing::WithParamInterface<ProfileCase> {};

TEST_P(SideProfileTest, ExtrapolatesTheEndsAndTakesTheSideStatistics) {
    const ProfileCase& c = GetParam();
    const int n = static_cast<int>(c.faces.size());
    const bool vertical = c.side == Left || c.side == Right;
    const float length = 100.0f * static_cast<float>(n);
    // A strip of n square cells of 100 mm, stacked for a vertical side and in a row for a
    // horizontal one, so that every cell has a face on the tested side.
    test::AddRect(*ws, 0, 0, vertical ? 100 : length, vertical ? length : 100, vertical ? 1 : n, vertical ? n : 1);
    test::SetSide(*ws, 0, c.side, SecondKind);
    test::LayOutMesh(*ws, [&](float x, float y) {
        // Vertical sides count from the top while y grows upwards, hence length − y. With three
        // cells the centre y = 250 gives (300 − 250) / 100 = 0.5, cut to cell 0, and y = 50 gives
        // 2.5, cut to cell 2.
        const int cell = vertical ? static_cast<int>((length - y) / 100.0f) : static_cast<int>(x / 100.0f);
        return c.faces[static_cast<std::size_t>(cell)];
    });

    ASSERT_EQ(Run(), 1);
    for (int m = 1; m <= n; ++m) EXPECT_FLOAT_EQ(Value(0, c.side, m), c.faces[static_cast<std::size_t>(m - 1)]);
    EXPECT_FLOAT_EQ(Value(0, c.side, 0), c.firstEnd);
    EXPECT_FLOAT_EQ(Value(0, c.side, n + 1), c.lastEnd);
    EXPECT_FLOAT_EQ(ws->SideMeanTemp[SideEntry(0, c.side)], c.mean);
    EXPECT_FLOAT_EQ(ws->SideMaxTemp[SideEntry(0, c.side)], c.largest);
    EXPECT_FLOAT_EQ(ws->SideMinTemp[SideEntry(0, c.side)], c.smallest);
}

INSTANTIATE_TEST_SUITE_P(
    Profiles, SideProfileTest,
    ::testing::Values(
        // Every side alike: the plain mean of the faces (the heat the node equations exchange
        // across the side); the ends count for the largest and smallest value only.
        ProfileCase{"LeftLinear", Left, {10, 12, 14}, 9, 15, 12, 15, 9},
        ProfileCase{"RightLinear", Right, {10, 12, 14}, 9, 15, 12, 15, 9},
        ProfileCase{"BottomLinear", Bottom, {10, 12, 14}, 9, 15, 12, 15, 9},
        ProfileCase{"TopLinear", Top, {10, 12, 14}, 9, 15, 12, 15, 9},
        ProfileCase{"LeftBent", Left, {10, 12, 20}, 9, 24, 14, 24, 9},
        ProfileCase{"RightBent", Right, {10, 12, 20}, 9, 24, 14, 24, 9},
        ProfileCase{"BottomBent", Bottom, {10, 12, 20}, 9, 24, 14, 24, 9},
        ProfileCase{"TopBent", Top, {10, 12, 20}, 9, 24, 14, 24, 9},
        ProfileCase{"LeftTwoCells", Left, {10, 14}, 8, 16, 12, 16, 8},
        ProfileCase{"TopTwoCells", Top, {10, 14}, 8, 16, 12, 16, 8},
        // One cell: both ends take the face value.
        ProfileCase{"LeftOneCell", Left, {17}, 17, 17, 17, 17, 17},
        ProfileCase{"BottomOneCell", Bottom, {17}, 17, 17, 17, 17, 17},
        ProfileCase{"RightOneCell", Right, {17}, 17, 17, 17, 17, 17},
        ProfileCase{"TopOneCell", Top, {17}, 17, 17, 17, 17, 17}),
    [](const ::testing::TestParamInfo<ProfileCase>& info) { return info.param.name; });

// Face values by kind, on every side of one 100 × 100 mm cell with λ = 1, so that the
// conductance from the cell centre to a face is 2·1 / 0.1 = 20 W/(m*m*K); the cell is at 10 °C.
struct KindCase {
    const char* name;
    std::int32_t kind;
    float temp, alpha, flux;
    float face;
    // With 0 the conductance 2·λ / d is 0 too; if alpha is also 0, a weighted mean would have no
    // weight left to divide by.
    float lambda = 1.0f;
};

class FaceValueTest : public BoundaryTempTest, public ::testing::WithParamInterface<KindCase> {};

TEST_P(FaceValueTest, FollowsTheKindOfTheSide) {
    const KindCase& c = GetParam();
    test::AddRect(*ws, 0, 0, 100, 100, 1, 1, c.lambda);
    for (int side = Left; side <= Top; ++side) {
        test::SetSide(*ws, 0, side, FirstKind, c.temp, c.alpha, c.flux);
        // The kind is written straight into the record, over the one SetSide was given, so a code
        // such as 99 reaches the calculation unchanged.
        ws->Rects.Item(0).Kind[side] = c.kind;
    }
    test::LayOutMesh(*ws, [](float, float) { return 10.0f; });
    ASSERT_EQ(Run(), 1);
    for (int side = Left; side <= Top; ++side) {
        EXPECT_FLOAT_EQ(Value(0, side, 1), c.face) << "side " << side;
        EXPECT_FLOAT_EQ(ws->SideMeanTemp[SideEntry(0, side)], c.face) << "side " << side;
    }
}

// With conductance 20 and the cell at 10 °C, the third kind gives (20·10 + 20·0) / 40 = 5 and the
// second 10 + 40 / 20 = 12. Undefined and unknown kinds take Temp, as the first kind does. Without
// a coefficient the third kind falls back to the cell's 10. Without any conductance it takes the
// middle of air and cell, (30 + 10) / 2 = 20, and the second kind ignores the flux and keeps 10.
INSTANTIATE_TEST_SUITE_P(Kinds, FaceValueTest,
                         ::testing::Values(KindCase{"ThirdKind", ThirdKind, 0, 20, 0, 5},
                                           KindCase{"SecondKind", SecondKind, 0, 0, 40, 12},
                                           KindCase{"FirstKind", FirstKind, 20, 0, 0, 20},
                                           KindCase{"Undefined", Undefined, 7, 0, 0, 7},
                                           KindCase{"UnknownKindFromAFile", 99, 3, 0, 0, 3},
                                           KindCase{"ThirdKindWithoutCoefficient", ThirdKind, 30, 0, 0, 10},
                                           // A file may carry a zero conductivity: no division by zero.
                                           KindCase{"ThirdKindWithoutAnyConductance", ThirdKind, 30, 0, 0, 20, 0.0f},
                                           KindCase{"SecondKindWithoutConductance", SecondKind, 0, 0, 40, 10, 0.0f}),
                         [](const ::testing::TestParamInfo<KindCase>& info) { return info.param.name; });

// The cells along the side hold 50, 150 and 250 °C, so a value taken from them or extrapolated
// would show at once. The ends must equal the imposed temperature as exactly as the faces do.
TEST_F(BoundaryTempTest, AFirstKindSideIsItsTemperatureEverywhere) {
    test::AddRect(*ws, 0, 0, 100, 300, 1, 3);
    test::SetSide(*ws, 0, Left, FirstKind, 20);
    test::LayOutMesh(*ws, [](float, float y) { return y; });
    ASSERT_EQ(Run(), 1);
    for (int m = 0; m <= 4; ++m) EXPECT_EQ(Value(0, Left, m), 20.0f) << m;
    EXPECT_EQ(ws->SideMeanTemp[SideEntry(0, Left)], 20.0f);
    EXPECT_EQ(ws->SideMaxTemp[SideEntry(0, Left)], 20.0f);
    EXPECT_EQ(ws->SideMinTemp[SideEntry(0, Left)], 20.0f);
}

TEST_F(BoundaryTempTest, AnInternalSideTakesTheSeriesValueWithTheCellAcross) {
    // λ 1 with 100 mm cells against λ 3 with 50 mm cells: conductances 0.02 and 0.12.
    test::AddRect(*ws, 0, 0, 100, 100, 1, 1, 1.0f);
    // Two columns of 50 mm: the cell across from record 0 is the one centred at x = 125 with 20
    // °C, not the one at 175 with 30 °C. The weighted mean is (2.4 + 0.2) / 0.14 ≈ 18.57 and must
    // be the same seen from either record.
    test::AddRect(*ws, 100, 0, 200, 100, 2, 1, 3.0f);
    test::SetSide(*ws, 0, Right, Internal);
    test::SetSide(*ws, 1, Left, Internal);
    test::LayOutMesh(*ws, [](float x, float) { return x < 100 ? 10.0f : (x < 150 ? 20.0f : 30.0f); });
    ASSERT_EQ(Run(), 1);
    const float interface = (0.12f * 20.0f + 0.02f * 10.0f) / 0.14f;
    EXPECT_NEAR(Value(0, Right, 1), interface, 1e-4);
    EXPECT_NEAR(Value(1, Left, 1), interface, 1e-4);
}

TEST_F(BoundaryTempTest, AnInternalSideWithNothingAcrossTakesTheCellTemperature) {
    // An L of three cells; the notch at the top right is covered by no rectangle.
    test::AddRect(*ws, 0, 0, 100, 100, 1, 1);
    test::AddRect(*ws, 100, 0, 200, 100, 1, 1);
    test::AddRect(*ws, 0, 100, 100, 200, 1, 1);
    test::SetSide(*ws, 1, Top, Internal);   // faces the notch
    test::SetSide(*ws, 0, Left, Internal);  // faces the outside of the mesh
    test::LayOutMesh(*ws, [](float x, float y) { return x < 100 && y < 100 ? 10.0f : 30.0f; });
    ASSERT_EQ(Run(), 1);
    // With no cell across there is no second conductance to weigh, so the face is the cell's own
    // 30. The side has a single cell, so its ends and mean repeat that value.
    EXPECT_EQ(Value(1, Top, 1), 30.0f);
    EXPECT_EQ(Value(1, Top, 0), 30.0f);
    EXPECT_EQ(ws->SideMeanTemp[SideEntry(1, Top)], 30.0f);
    EXPECT_EQ(Value(0, Left, 1), 10.0f);
}

TEST_F(BoundaryTempTest, AnInternalSideFacingARecordWithoutAPlaceTakesTheCellTemperature) {
    test::AddRect(*ws, 0, 0, 100, 100, 1, 1, 1.0f);
    test::AddRect(*ws, 100, 0, 200, 100, 1, 1, 5.0f);
    test::SetSide(*ws, 0, Right, Internal);
    test::LayOutMesh(*ws, [](float x, float) { return x < 100 ? 10.0f : 30.0f; });
    // With two columns the record's cells no longer match the stored mesh, so it cannot serve as
    // the cell across. If it still did, the face would be (0.1·30 + 0.02·10) / 0.12 ≈ 26.67
    // instead of 10.
    ws->Rects.Item(1).NX = 2;  // edited after the calculation
    ASSERT_EQ(Run(), 1);
    EXPECT_EQ(Value(0, Right, 1), 10.0f);
}

// Corners: record 0 is (100, 100)–(200, 200) with 2 × 2 cells of 50 mm and λ 1; the partner
// is a 100 mm square across side B with one 100 mm cell along side A and λ 3. Both sides A
// carry no flux, so their faces are their cells' temperatures, T = 0.1·x + 0.01·y.
struct CornerCase {
    const char* name;
    // a is the side whose end is examined, b the internal side that meets it at the corner. The
    // partner's own side a continues record 0's in the same line.
    int a, b;
    float partnerX1, partnerY1;
    int replaced;           // 0: the run's first end, 3: its last end
    float voX, voY;         // centre of record 0's cell at the corner
    float vpX, vpY;         // centre of the partner's cell next to the corner
};

// Depends on both coordinates, so a value taken from the wrong row or column gives a different
// result.
float FieldAt(float x, float y) { return 0.1f * x + 0.01f * y; }

// Relies on the sides being numbered around the rectangle as Left, Bottom, Right, Top, which puts
// opposite sides two apart. The segments of a record's block follow the same order.
int Opposite(int side) { return (side + 2) % 4; }

class CornerTest : public BoundaryTempTest, public ::testing::WithParamInterface<CornerCase> {
protected:
    // Must run before LayOutMesh; a test may still change a side or delete the partner in between.
    void Build(const CornerCase& c) {
        test::AddRect(*ws, 100, 100, 200, 200, 2, 2, 1.0f);
        const bool acrossIsBeside = c.b == Left || c.b == Right;
        // The partner has two cells of 50 mm along the shared side, matching record 0's, and one
        // of 100 mm away from it. A partner to the left or right therefore gets 1 × 2 cells, one
        // above or below 2 × 1.
        test::AddRect(*ws, c.partnerX1, c.partnerY1, c.partnerX1 + 100, c.partnerY1 + 100, acrossIsBeside ? 1 : 2,
                      acrossIsBeside ? 2 : 1, 3.0f);
        test::SetSide(*ws, 0, c.a, SecondKind);
        test::SetSide(*ws, 0, c.b, Internal);
        test::SetSide(*ws, 1, c.a, SecondKind);
        test::SetSide(*ws, 1, Opposite(c.b), Internal);
    }
    // The end value the extrapolation alone gives.
    float Extrapolated(int side, int end) {
        // Holds for a side of two cells, whose faces are m = 1 and 2 and whose last end is m = 3.
        return end == 0 ? Value(0, side, 1) - (Value(0, side, 2) - Value(0, side, 1)) / 2
                        : Value(0, side, 2) - (Value(0, side, 1) - Value(0, side, 2)) / 2;
    }
};

TEST_P(CornerTest, AnEndNextToAnInternalSideJoinsThePartnerAcrossIt) {
    const CornerCase& c = GetParam();
    Build(c);
    test::LayOutMesh(*ws, FieldAt);
    ASSERT_EQ(Run(), 1);
    // Conductances along side A: 2·1/50 = 0.04 and 2·3/100 = 0.06.
    const float vo = FieldAt(c.voX, c.voY);
    const float vp = FieldAt(c.vpX, c.vpY);
    // For LeftTop the two cells hold 14.25 and 15, so the joined end is (0.06·15 + 0.04·14.25) /
    // 0.1 = 14.7. Extrapolation alone would give 14.25 + 0.25 = 14.5, so the two rules can be told
    // apart.
    EXPECT_NEAR(Value(0, c.a, c.replaced), (0.06f * vp + 0.04f * vo) / 0.1f, 1e-4);
    const int other = c.replaced == 0 ? 3 : 0;
    EXPECT_FLOAT_EQ(Value(0, c.a, other), Extrapolated(c.a, other));
}

TEST_P(CornerTest, AnEndKeepsItsExtrapolationWhenThePartnersSideIsInternal) {
    const CornerCase& c = GetParam();
    Build(c);
    // Replaces the second kind set by Build. The partner now has cells beyond its side a, so the
    // line of the outer side does not continue past the corner.
    test::SetSide(*ws, 1, c.a, Internal);
    test::LayOutMesh(*ws, FieldAt);
    ASSERT_EQ(Run(), 1);
    EXPECT_FLOAT_EQ(Value(0, c.a, c.replaced), Extrapolated(c.a, c.replaced));
}

TEST_P(CornerTest, AnEndKeepsItsExtrapolationWithNothingAcross) {
    const CornerCase& c = GetParam();
    Build(c);
    ws->Rects.MarkDeleted(1);
    test::LayOutMesh(*ws, FieldAt);
    ASSERT_EQ(Run(), 1);
    EXPECT_FLOAT_EQ(Value(0, c.a, c.replaced), Extrapolated(c.a, c.replaced));
}

INSTANTIATE_TEST_SUITE_P(
    Corners, CornerTest,
    ::testing::Values(CornerCase{"LeftTop", Left, Top, 100, 200, 0, 125, 175, 125, 250},
                      CornerCase{"LeftBottom", Left, Bottom, 100, 0, 3, 125, 125, 125, 50},
                      CornerCase{"BottomLeft", Bottom, Left, 0, 100, 0, 125, 125, 50, 125},
                      CornerCase{"BottomRight", Bottom, Right, 200, 100, 3, 175, 125, 250, 125},
                      CornerCase{"RightTop", Right, Top, 100, 200, 0, 175, 175, 175, 250},
                      CornerCase{"RightBottom", Right, Bottom, 100, 0, 3, 175, 125, 175, 50},
                      CornerCase{"TopLeft", Top, Left, 0, 100, 0, 125, 175, 50, 175},
                      CornerCase{"TopRight", Top, Right, 200, 100, 3, 175, 175, 250, 175}),
    [](const ::testing::TestParamInfo<CornerCase>& info) { return info.param.name; });

TEST_F(BoundaryTempTest, ACornerPartnerOffTheSideLineIsNotJoined) {
    test::AddRect(*ws, 100, 100, 200, 200, 2, 2);
    // A cell of this record does lie across the corner, but its left side is not in line with
    // record 0's at x = 100. The end therefore stays at the extrapolated 14.25 + 0.25 = 14.5.
    test::AddRect(*ws, 50, 200, 200, 300, 3, 1, 3.0f);  // its left side lies at x = 50
    test::SetSide(*ws, 0, Left, SecondKind);
    test::SetSide(*ws, 0, Top, Internal);
    test::SetSide(*ws, 1, Left, SecondKind);
    test::LayOutMesh(*ws, FieldAt);
    ASSERT_EQ(Run(), 1);
    EXPECT_FLOAT_EQ(Value(0, Left, 0), Value(0, Left, 1) - (Value(0, Left, 2) - Value(0, Left, 1)) / 2);
}

// A block holds NX + 2 or NY + 2 values for each of four sides, 2·NX + 2·NY + 8 in all. The
// deleted 4 × 3 record thus keeps 14 + 8 = 22 entries, which are skipped but not reused.
TEST_F(BoundaryTempTest, BlocksAfterADeletedRecordStartBehindItsReservedBlock) {
    test::AddRect(*ws, 0, 0, 100, 100, 4, 3);
    test::AddRect(*ws, 0, 0, 100, 100, 2, 5);
    test::SetSide(*ws, 1, Bottom, FirstKind, 20);
    ws->Rects.MarkDeleted(0);
    test::LayOutMesh(*ws);
    ASSERT_EQ(Run(), 1);
    for (int i = 0; i < 22; ++i) EXPECT_EQ(ws->BoundaryTemp[static_cast<std::size_t>(i)], kUntouched) << i;
    for (int side = Left; side <= Top; ++side) EXPECT_EQ(ws->SideMeanTemp[SideEntry(0, side)], kUntouched);
    // Record 1's bottom segment starts at 22 + 5 + 2.
    for (int m = 0; m <= 3; ++m) EXPECT_EQ(ws->BoundaryTemp[static_cast<std::size_t>(29 + m)], 20.0f) << m;
    EXPECT_EQ(ws->SideMeanTemp[SideEntry(1, Bottom)], 20.0f);
}

TEST_F(BoundaryTempTest, ALiveRecordWithoutAPlaceIsSkipped) {
    test::AddRect(*ws, 0, 0, 100, 100, 1, 1);
    test::LayOutMesh(*ws, [](float, float) { return 10.0f; });
    // Added after LayOutMesh, so the mesh has no cells for it. It still owns its block of 12
    // entries, 12 to 23, which must stay unwritten.
    test::AddRect(*ws, 1000, 0, 1100, 100, 1, 1);  // copied after the calculation
    ASSERT_EQ(Run(), 1);
    for (int i = 12; i < 24; ++i) EXPECT_EQ(ws->BoundaryTemp[static_cast<std::size_t>(i)], kUntouched) << i;
    for (int side = Left; side <= Top; ++side) {
        EXPECT_EQ(ws->SideMeanTemp[SideEntry(1, side)], kUntouched);
        EXPECT_EQ(ws->SideMaxTemp[SideEntry(1, side)], kUntouched);
        EXPECT_EQ(ws->SideMinTemp[SideEntry(1, side)], kUntouched);
    }
    // Record 0 is still calculated: the marker is gone from its mean.
    EXPECT_EQ(ws->SideMeanTemp[SideEntry(0, Left)], 0.0f);
}

TEST_F(BoundaryTempTest, BlocksEndingExactlyAtTheLimitAreAccepted) {
    // The size is 2·3745 + 2·3745 + 8 = 14988. Being deleted, the record only moves the next block
    // up to the limit and needs no mesh of that size.
    test::AddRect(*ws, 0, 0, 100, 100, 3745, 3745);  // 14988 values
    ws->Rects.MarkDeleted(0);
    test::AddRect(*ws, 0, 0, 100, 100, 1, 1);  // 12 values: 14988 .. 14999
    test::SetSide(*ws, 1, Top, FirstKind, 20);
    test::LayOutMesh(*ws);
    EXPECT_EQ(Run(), 1);
    EXPECT_TRUE(ui.Messages().empty());
    EXPECT_EQ(ws->BoundaryTemp[14999], 20.0f);  // the top segment's last end
    EXPECT_EQ(ws->BoundaryTemp[15000], kUntouched);
    EXPECT_EQ(ws->SideMeanTemp[SideEntry(1, Top)], 20.0f);
}

TEST_F(BoundaryTempTest, BlocksPastTheLimitAreRefusedWithTheMessage) {
    test::AddRect(*ws, 0, 0, 100, 100, 1, 1);
    test::SetSide(*ws, 0, Left, FirstKind, 20);
    // Takes 7492 + 7490 + 8 = 14990 entries after the first 12. The record is deleted below, yet
    // its reserved block still counts towards the limit.
    test::AddRect(*ws, 0, 0, 100, 100, 3746, 3745);  // ends at 15002
    ws->Rects.MarkDeleted(1);
    test::LayOutMesh(*ws);
    EXPECT_EQ(Run(), 0);
    EXPECT_EQ(ui.Messages(), std::vector<std::string>{"数组 BoundaryTemp 越界"});
    // Faces are written record by record, while ends and statistics follow only once the blocks
    // have passed the limit check. A refused run therefore leaves record 0 with faces alone.
    EXPECT_EQ(Value(0, Left, 1), 20.0f);  // the faces before the overflow are written
    EXPECT_EQ(Value(0, Left, 0), kUntouched);
    EXPECT_EQ(ws->SideMeanTemp[SideEntry(0, Left)], kUntouched);
    EXPECT_EQ(ws->BoundaryTemp[15000], kUntouched);
}

TEST_F(BoundaryTempTest, NegativeMeshCountsFromAFileAreRefusedLikeAnOverflow) {
    test::AddRect(*ws, 0, 0, 100, 100, 1, 1);
    test::AddRect(*ws, 0, 0, 100, 100, 1, 1);
    test::LayOutMesh(*ws);
    // Set after LayOutMesh, so only the calculation meets it. The block size becomes −200 + 2 + 8
    // = −190, which would put the end of the blocks at 12 − 190 = −178, before the start of the
    // array.
    ws->Rects.Item(1).NX = -100;
    EXPECT_EQ(Run(), 0);
    EXPECT_EQ(ui.Messages(), std::vector<std::string>{"数组 BoundaryTemp 越界"});
}

}  // namespace
}  // namespace korvi
