/*
 * Runs GeometricCheck on small tables of rectangles and pins both its answer and its message. The
 * check depends on record order: a pair is refused when a corner of the earlier rectangle lies
 * inside the later one, and the result is then 0 with one message naming both records. An overlap
 * that shows only the other way round passes.
 */
#include "solver/GeometricCheck.h"

#include <gtest/gtest.h>

#include "platform/headless/ScriptedUiServices.h"
#include "support/SectionBuilder.h"

namespace korvi::test {
namespace {

struct OverlapCase {
    const char* name;
    RectSpec first, second;
    bool passes;
};

class GeometricCheckCase : public ::testing::TestWithParam<OverlapCase> {};

// Corners on the boundary do not count: in SharedEdge, (100, 0) and (100, 100) lie on the later
// rectangle's left edge and pass. In CornerInside, (100, 100) lies within 50..150 both ways and is
// refused.
TEST_P(GeometricCheckCase, RefusesOnlyCornersInsideALaterRectangle) {
    auto ws = NewWorkspace();
    ScriptedUiServices ui;
    AddRect(*ws, GetParam().first);
    AddRect(*ws, GetParam().second);
    EXPECT_EQ(GeometricCheck(*ws, ui), GetParam().passes ? 1 : 0);
    if (GetParam().passes) {
        EXPECT_TRUE(ui.Messages().empty());
    } else {
        ASSERT_EQ(ui.Messages().size(), 1u);
        EXPECT_EQ(ui.Messages()[0], "第 0 个矩形与第 1 个矩形有交叉 !");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Pairs, GeometricCheckCase,
    ::testing::Values(OverlapCase{"SharedEdge", {0, 0, 100, 100}, {100, 0, 200, 100}, true},
                      OverlapCase{"CornerInside", {0, 0, 100, 100}, {50, 50, 150, 150}, false},
                      OverlapCase{"SecondInsideFirst", {0, 0, 100, 100}, {20, 20, 80, 80}, true},
                      OverlapCase{"FirstInsideSecond", {20, 20, 80, 80}, {0, 0, 100, 100}, false},
                      OverlapCase{"CrossWithoutCorners", {0, 40, 100, 60}, {40, 0, 60, 100}, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(GeometricCheck, SkipsDeletedRecordsAndPassesAnEmptyTable) {
    auto ws = NewWorkspace();
    ScriptedUiServices ui;
    EXPECT_EQ(GeometricCheck(*ws, ui), 1);
    AddRect(*ws, {0, 0, 100, 100});
    AddRect(*ws, {50, 50, 150, 150});
    // Record 0 has its corner (100, 100) inside record 1, so the pair passes only because a
    // deleted record is left out.
    ws->Rects.MarkDeleted(0);
    EXPECT_EQ(GeometricCheck(*ws, ui), 1);
    EXPECT_TRUE(ui.Messages().empty());
}

// Record numbers count from 0. The corner (300, 100) of record 1 lies inside record 2, while
// record 0 touches neither.
TEST(GeometricCheck, NamesTheLaterPairWhenTheFirstPairIsClean) {
    auto ws = NewWorkspace();
    ScriptedUiServices ui;
    AddRect(*ws, {0, 0, 100, 100});
    AddRect(*ws, {200, 0, 300, 100});
    AddRect(*ws, {250, 50, 350, 150});
    EXPECT_EQ(GeometricCheck(*ws, ui), 0);
    ASSERT_EQ(ui.Messages().size(), 1u);
    EXPECT_EQ(ui.Messages()[0], "第 1 个矩形与第 2 个矩形有交叉 !");
}

}  // namespace
}  // namespace korvi::test
