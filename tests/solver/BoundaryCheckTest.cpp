/*
 * Exercises three checks on a section: BoundaryCheck compares the kinds of sides that touch,
 * BoundaryValuesCheck looks at the numbers and asks for something that fixes the temperature, and
 * RegionCheck asks the same of each connected part. Small sections are fed from tables, where a
 * null message means that the check must return 1 and stay silent; otherwise it must return 0 with
 * exactly one message. The region cases first have to pass the other two checks, so their refusals
 * come from RegionCheck itself.
 */
#include "solver/BoundaryCheck.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "platform/headless/ScriptedUiServices.h"
#include "support/SectionBuilder.h"

namespace korvi::test {
namespace {

// I, F and A stand for the conditions that the sections below combine, in the order left, bottom,
// right, top. F fixes a temperature, and so does A because its α is greater than 0.
const SideCondition I = InternalSide();
const SideCondition F = FirstKindSide(10);
const SideCondition A = ThirdKindSide(20, 8.7f);

struct BoundaryCase {
    const char* name;
    // The position in this list is the record number that the message shows, so reordering the
    // rectangles changes the expected text.
    std::vector<RectSpec> rects;
    const char* message;  // nullptr: passes
};

class BoundaryCheckCase : public ::testing::TestWithParam<BoundaryCase> {};

TEST_P(BoundaryCheckCase, ShowsTheFirstProblem) {
    auto ws = NewWorkspace();
    ScriptedUiServices ui;
    for (const RectSpec& r : GetParam().rects) AddRect(*ws, r);
    const int result = BoundaryCheck(*ws, ui);
    if (GetParam().message == nullptr) {
        EXPECT_EQ(result, 1);
        EXPECT_TRUE(ui.Messages().empty());
    } else {
        EXPECT_EQ(result, 0);
        // The check stops at its first problem, so a section with several still shows one message.
        ASSERT_EQ(ui.Messages().size(), 1u);
        EXPECT_EQ(ui.Messages()[0], GetParam().message);
    }
}

// Two rectangles side by side (record 0 left of record 1) or stacked (record 0 below record 1).
RectSpec LeftOne(SideCondition right, SideCondition left = F) { return {0, 0, 100, 100, 1, 1, 1, {left, F, right, F}}; }
// Shares the edge x = 100 with the rectangle of LeftOne. The record numbers follow the order in a
// case's list, not these names: listing RightOne first makes it record 0 and puts its left side
// under test.
RectSpec RightOne(SideCondition left, SideCondition right = F) { return {100, 0, 200, 100, 1, 1, 1, {left, F, right, F}}; }
RectSpec LowerOne(SideCondition top) { return {0, 0, 100, 100, 1, 1, 1, {F, F, F, top}}; }
RectSpec UpperOne(SideCondition bottom) { return {0, 100, 100, 200, 1, 1, 1, {F, bottom, F, F}}; }

// The cases swap the order of the pair so that each of the four sides of record 0 is tested in
// turn. Two first-kind sides may touch, a third-kind side may touch nothing, and an internal side
// needs a partner along an edge: meeting at the point (100, 100) is not enough. In
// FacingSideOfLowerRecordReportedFirst the internal side belongs to record 1, yet the message is
// worded from record 0, which is examined first.
INSTANTIATE_TEST_SUITE_P(
    Sections, BoundaryCheckCase,
    ::testing::Values(
        BoundaryCase{"EmptyTable", {}, nullptr},
        BoundaryCase{"MatchingInternalSides", {LeftOne(I), RightOne(I)}, nullptr},
        BoundaryCase{"MatchingFirstKindSides", {LeftOne(F), RightOne(F)}, nullptr},
        BoundaryCase{"UndefinedKind", {{0, 0, 100, 100, 1, 1, 1, {F, F, UndefinedSide(), F}}},
                     "第 0 个矩形的边界条件设置有错 !"},
        BoundaryCase{"LeftInternalAgainstFirstKind", {RightOne(I), LeftOne(F)},
                     "第 0 个矩形的左边界与第 1 个矩形的右边界相交，但两者不是同类边界 !"},
        BoundaryCase{"RightInternalAgainstFirstKind", {LeftOne(I), RightOne(F)},
                     "第 0 个矩形的右边界与第 1 个矩形的左边界相交，但两者不是同类边界 !"},
        BoundaryCase{"TopAgainstBottom", {LowerOne(I), UpperOne(F)},
                     "第 0 个矩形的上边界与第 1 个矩形的下边界相交，但两者不是同类边界 !"},
        BoundaryCase{"BottomAgainstTop", {UpperOne(I), LowerOne(F)},
                     "第 0 个矩形的下边界与第 1 个矩形的上边界相交，但两者不是同类边界 !"},
        BoundaryCase{"InternalWithoutPartner", {{0, 0, 100, 100, 1, 1, 1, {F, F, F, I}}},
                     "第 0 个矩形的上边界是内部边界，但未找到与它相交的另一条边界 !"},
        BoundaryCase{"InternalLeftWithoutPartner", {{0, 0, 100, 100, 1, 1, 1, {I, F, F, F}}},
                     "第 0 个矩形的左边界是内部边界，但未找到与它相交的另一条边界 !"},
        BoundaryCase{"PartnerOnlyAtACorner",
                     {{0, 0, 100, 100, 1, 1, 1, {F, F, I, F}}, {100, 100, 200, 200, 1, 1, 1, {F, F, F, F}}},
                     "第 0 个矩形的右边界是内部边界，但未找到与它相交的另一条边界 !"},
        BoundaryCase{"ThirdKindLeftAgainstRectangle", {RightOne(A), LeftOne(F)},
                     "第 0 个矩形的左边界与第 1 个矩形有交，不能是第三类边界 !"},
        BoundaryCase{"ThirdKindRightAgainstRectangle", {LeftOne(A), RightOne(F)},
                     "第 0 个矩形的右边界与第 1 个矩形有交，不能是第三类边界 !"},
        BoundaryCase{"ThirdKindBottomAgainstRectangle", {UpperOne(A), LowerOne(F)},
                     "第 0 个矩形的下边界与第 1 个矩形有交，不能是第三类边界 !"},
        BoundaryCase{"ThirdKindTopAgainstRectangle", {LowerOne(A), UpperOne(F)},
                     "第 0 个矩形的上边界与第 1 个矩形有交，不能是第三类边界 !"},
        BoundaryCase{"FacingSideOfLowerRecordReportedFirst", {LeftOne(F), RightOne(I)},
                     "第 0 个矩形的右边界与第 1 个矩形的左边界相交，但两者不是同类边界 !"},
        BoundaryCase{"ThirdKindFacingNothing", {{0, 0, 100, 100, 1, 1, 1, {A, A, A, A}}}, nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(BoundaryCheck, KindCheckComesBeforeNeighbourCheck) {
    auto ws = NewWorkspace();
    ScriptedUiServices ui;
    // Two problems at once: Left is internal without a partner and Top has no kind. Left comes
    // first among the sides, so the message about the kind shows that the kinds are looked at
    // before any neighbour is sought.
    AddRect(*ws, {0, 0, 100, 100, 1, 1, 1, {I, F, F, UndefinedSide()}});
    EXPECT_EQ(BoundaryCheck(*ws, ui), 0);
    ASSERT_EQ(ui.Messages().size(), 1u);
    EXPECT_EQ(ui.Messages()[0], "第 0 个矩形的边界条件设置有错 !");
}

// Without the deletion this is the MatchingInternalSides section, which passes; the deleted record
// alone makes the difference.
TEST(BoundaryCheck, DeletedNeighbourIsNoPartner) {
    auto ws = NewWorkspace();
    ScriptedUiServices ui;
    AddRect(*ws, LeftOne(I));
    AddRect(*ws, RightOne(I));
    ws->Rects.MarkDeleted(1);
    EXPECT_EQ(BoundaryCheck(*ws, ui), 0);
    ASSERT_EQ(ui.Messages().size(), 1u);
    EXPECT_EQ(ui.Messages()[0], "第 0 个矩形的右边界是内部边界，但未找到与它相交的另一条边界 !");
}

/// Sections at the edges of what the value check allows: each passes it.
struct AllowedValues {
    const char* name;
    std::vector<RectSpec> rects;
};

class BoundaryValuesAllowed : public ::testing::TestWithParam<AllowedValues> {};

TEST_P(BoundaryValuesAllowed, PassTheValueCheck) {
    auto ws = NewWorkspace();
    ScriptedUiServices ui;
    for (const RectSpec& r : GetParam().rects) AddRect(*ws, r);
    EXPECT_EQ(BoundaryValuesCheck(*ws, ui), 1);
    // The message is read only when the expectation fails, and then the list has at least one
    // entry.
    EXPECT_TRUE(ui.Messages().empty()) << ui.Messages()[0];
}

// An α of 0 is an allowed value, but such a side exchanges no heat and therefore does not fix the
// temperature of the section.
const SideCondition Adiabatic = ThirdKindSide(20, 0);  // α text "?"
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
// These four carry bad numbers only in fields that their kind has no use for: a first-kind side
// needs no α, a second-kind side neither air temperature nor α, and an internal side none of them.
// A check that tested the fields regardless of kind would refuse them.
const SideCondition FirstNaNAlpha{FirstKind, 0, kNaN};
const SideCondition SecondNegativeAlpha{SecondKind, 0, -1};
const SideCondition UndefinedInfinite{Undefined, std::numeric_limits<float>::infinity(), -1};
const SideCondition InternalNaN{Internal, kNaN, kNaN};

// The limits themselves are allowed: ±1e5 for coordinates, ±1e4 for temperatures and fluxes, 1e5
// for α and 1e4 for λ, while λ may be as small as 1e-30 as long as it is positive. An undefined
// kind passes here because BoundaryCheck reports it. An empty table passes too, although it has no
// side that fixes a temperature.
INSTANTIATE_TEST_SUITE_P(
    Edges, BoundaryValuesAllowed,
    ::testing::Values(
        AllowedValues{"OneAdiabaticAirBesideARealOne", {{0, 0, 100, 100, 1, 1, 1, {A, Adiabatic, Adiabatic, Adiabatic}}}},
        AllowedValues{"OnlyAFirstKindSide",
                      {{0, 0, 100, 100, 1, 1, 1, {F, SecondKindSide(-10000), SecondKindSide(10000), Adiabatic}}}},
        AllowedValues{"CoordinatesAtTheLimit", {{-1e5f, -1e5f, 1e5f, 1e5f, 1, 1, 1e-30f, {A, A, A, A}}}},
        AllowedValues{"TemperaturesAtTheLimit",
                      {{0, 0, 100, 100, 1, 1, 1, {FirstKindSide(1e4f), FirstKindSide(-1e4f), ThirdKindSide(-1e4f, 1e5f), A}}}},
        AllowedValues{"ConductivityAtTheLimit", {{0, 0, 100, 100, 1, 1, 1e4f, {A, A, A, A}}}},
        AllowedValues{"UndefinedKindIsLeftToTheBoundaryCheck",
                      {{0, 0, 100, 100, 1, 1, 1, {F, UndefinedSide(), F, F}}}},
        AllowedValues{"ValuesThatNoKindUsesAreNotRead", {{0, 0, 100, 100, 1, 1, 1, {FirstNaNAlpha, SecondNegativeAlpha,
                                                                                     UndefinedInfinite, InternalNaN}}}},
        AllowedValues{"AnEmptyTable", {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(BoundaryValuesCheck, PassesOverDeletedRectanglesAndAsksForAFixedTemperatureAmongTheLiveOnes) {
    auto ws = NewWorkspace();
    ScriptedUiServices ui;
    // The record carries two traps: its λ must not be reported, and its four first-kind sides must
    // not count as the fixed temperature that the live rectangle lacks.
    AddRect(*ws, {0, 0, 100, 100, 1, 1, 0, {F, F, F, F}});  // λ 0, but deleted
    ws->Rects.MarkDeleted(0);
    // A given flux sets only the slope of the temperature at the side. With no other condition,
    // adding a constant to the field gives another solution, so the section is refused.
    AddRect(*ws, {0, 0, 100, 100, 1, 1, 1, {Adiabatic, SecondKindSide(5), Adiabatic, Adiabatic}});
    EXPECT_EQ(BoundaryValuesCheck(*ws, ui), 0);
    EXPECT_EQ(ui.Messages(),
              std::vector<std::string>{"断面没有第一类边界，也没有放热系数大于 0 的第三类边界，温度场无法确定 !"});
}

TEST(BoundaryValuesCheck, NamesTheFirstBadValueInTableOrder) {
    auto ws = NewWorkspace();
    ScriptedUiServices ui;
    AddRect(*ws, {0, 0, 100, 100, 1, 1, 1, {A, A, A, A}});
    // The message shows −2, so λ is tested before the sides of the same record. Record 2 has a bad
    // λ as well, but the check has already stopped.
    AddRect(*ws, {100, 0, 200, 100, 1, 1, -2, {A, A, {7, 0, 0}, A}});  // both λ and the kind are bad
    AddRect(*ws, {200, 0, 300, 100, 1, 1, 0, {A, A, A, A}});
    EXPECT_EQ(BoundaryValuesCheck(*ws, ui), 0);
    EXPECT_EQ(ui.Messages(), std::vector<std::string>{"第 1 个矩形的导热系数 -2 W/(m*K) 不是正的有限数 !"});
}

/// Sections whose parts meet only through second-kind sides: each connected region must hold
/// its own temperatures.
struct RegionCase {
    const char* name;
    std::vector<RectSpec> rects;
    const char* message;  // nullptr: passes
};

class RegionCheckCase : public ::testing::TestWithParam<RegionCase> {};

TEST_P(RegionCheckCase, RefusesARegionWithoutATemperatureOfItsOwn) {
    auto ws = NewWorkspace();
    ScriptedUiServices ui;
    for (const RectSpec& r : GetParam().rects) AddRect(*ws, r);
    ASSERT_EQ(BoundaryValuesCheck(*ws, ui), 1);  // the section as a whole has its temperatures
    // Touching second-kind sides are accepted here, which is what lets a section fall into
    // separate regions in the first place.
    ASSERT_EQ(BoundaryCheck(*ws, ui), 1);
    const int result = RegionCheck(*ws, ui);
    if (GetParam().message == nullptr) {
        EXPECT_EQ(result, 1);
        EXPECT_TRUE(ui.Messages().empty()) << ui.Messages()[0];
    } else {
        EXPECT_EQ(result, 0);
        EXPECT_EQ(ui.Messages(), std::vector<std::string>{GetParam().message});
    }
}

// Second-kind sides may lie against another rectangle without joining it to their own, unlike
// internal sides. That is how the cases below place an island directly beside the wall.
const SideCondition Q0 = SecondKindSide(0);
const SideCondition Q50 = SecondKindSide(50);
// Used only on outer sides, because BoundaryCheck refuses a third-kind side that touches a
// rectangle; Q0 closes the sides that do.
const SideCondition Closed = ThirdKindSide(20, 0);  // air with α 0: adiabatic
/// A wall between warm air and the adiabatic cut on its right.
const RectSpec kWall{0, 0, 100, 100, 2, 2, 1, {A, Q0, Q0, Q0}};

// The wall is record 0 and has its own air, so the messages begin with record 1. In
// AdiabaticIsland records 1 and 2 are joined by their internal sides, and neither has a first-kind
// side or an α above 0. In JoinedThroughAnInternalSideToTheAir the outer side of record 2 is real
// air instead, and this also serves record 1, which has no temperature of its own. A flux of 50
// does not help an island, since it fixes no temperature.
INSTANTIATE_TEST_SUITE_P(
    Regions, RegionCheckCase,
    ::testing::Values(
        RegionCase{"AdiabaticIsland",
                   {kWall, {100, 0, 200, 50, 2, 2, 1, {Q0, Q0, I, Q0}}, {200, 0, 300, 50, 2, 2, 1, {I, Q0, Closed, Q0}}},
                   "第 1、2 个矩形组成的区域没有第一类边界，也没有放热系数大于 0 的第三类边界，温度场无法确定 !"},
        RegionCase{"IslandWithAFlux",
                   {kWall, {100, 0, 200, 100, 2, 2, 1, {Q0, Q50, Q0, Q0}}},
                   "第 1 个矩形组成的区域没有第一类边界，也没有放热系数大于 0 的第三类边界，温度场无法确定 !"},
        RegionCase{"IslandWithItsOwnFirstKindSide", {kWall, {100, 0, 200, 100, 2, 2, 1, {Q0, Q50, F, Q0}}}, nullptr},
        RegionCase{"TwoPartsEachWithTheirOwnAir", {kWall, {100, 0, 200, 100, 2, 2, 1, {Q0, Q0, A, Q0}}}, nullptr},
        RegionCase{"AFloatingRectangle",
                   {kWall, {300, 300, 400, 400, 2, 2, 1, {Closed, Q0, Closed, Q50}}},
                   "第 1 个矩形组成的区域没有第一类边界，也没有放热系数大于 0 的第三类边界，温度场无法确定 !"},
        RegionCase{"JoinedThroughAnInternalSideToTheAir",
                   {kWall, {100, 0, 200, 100, 2, 2, 1, {Q0, Q0, I, Q0}}, {200, 0, 300, 100, 2, 2, 1, {I, Q0, A, Q0}}},
                   nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RegionCheck, NamesTheFirstTenRectanglesOfALargeRegion) {
    auto ws = NewWorkspace();
    ScriptedUiServices ui;
    AddRect(*ws, kWall);
    for (int k = 0; k < 12; ++k) {
        const float x = 100 + 10.0f * static_cast<float>(k);
        // Twelve strips, each 10 wide, run from x = 100 to 220 and are joined by internal sides.
        // The first is cut off from the wall by Q0 and the last ends in air with α 0, so the whole
        // chain is one region without a temperature.
        AddRect(*ws, {x, 0, x + 10, 100, 1, 1, 1, {k == 0 ? Q0 : I, Q0, k == 11 ? Closed : I, Q0}});
    }
    EXPECT_EQ(RegionCheck(*ws, ui), 0);
    // The region holds records 1 to 12; the message lists the first ten numbers and then gives the
    // full count, which keeps it short for large regions.
    EXPECT_EQ(ui.Messages(), std::vector<std::string>{"第 1、2、3、4、5、6、7、8、9、10 等 12 个矩形组成的区域没有第一类边界，"
                                                      "也没有放热系数大于 0 的第三类边界，温度场无法确定 !"});
}

}  // namespace
}  // namespace korvi::test
