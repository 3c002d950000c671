/*
 * Checks the lower limit on cell size, which is enforced before a mesh is laid out. Parameterised
 * cases put a too finely divided rectangle on a coarse block, then call the check directly and
 * through the whole calculation. Two further tests cover cells at the limit and a rectangle with
 * no cells.
 */
#include "solver/FinestCellCheck.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/headless/ScriptedUiServices.h"
#include "support/QuietCalculation.h"
#include "support/SectionBuilder.h"

namespace korvi {
namespace {

using test::AddRect;
using test::FirstKindSide;
using test::InternalSide;
using test::RectSpec;

struct FineCase {
    const char* name;
    float width, height;  // of the second rectangle, mm
    int nx, ny;
    const char* message;
};

class FinestCellCheckTest : public ::testing::TestWithParam<FineCase> {
protected:
    std::unique_ptr<TempField> ws = test::NewWorkspace();
    ScriptedUiServices ui;

    /// A coarse block, and the rectangle of the case on top of it, sharing its left edge.
    void Build() {
        const FineCase& c = GetParam();
        const auto fixed = FirstKindSide(10);
        // Added first so that the rectangle under test is record 1, the number the messages name.
        // Its own cells are 5 mm and pass.
        AddRect(*ws, RectSpec{0, -10, 10, 0, 2, 2, 1.0f, {fixed, fixed, fixed, fixed}});
        AddRect(*ws, RectSpec{0, 0, c.width, c.height, c.nx, c.ny, 1.0f, {fixed, InternalSide(), fixed, fixed}});
    }
};

TEST_P(FinestCellCheckTest, RefusesCellsFinerThanTheLimitNamingTheRectangle) {
    Build();
    EXPECT_EQ(FinestCellCheck(*ws, ui), 0);
    EXPECT_EQ(ui.Messages(), std::vector<std::string>{GetParam().message});
}

TEST_P(FinestCellCheckTest, TheCalculationStopsBeforeAnyMeshIsBuilt) {
    Build();
    EXPECT_EQ(test::CalculateQuietly(*ws, ui), 0);
    // The check reports its own message first, then the calculation adds its general failure text;
    // the zero counts below show that no mesh was built.
    EXPECT_EQ(ui.Messages(), (std::vector<std::string>{GetParam().message, "CoordinatesCheck Fail"}));
    EXPECT_EQ(ws->COLUMS, 0);
    EXPECT_EQ(ws->ROWS, 0);
    EXPECT_EQ(ws->Computed, 0);
}

// The first two cases reach 0.025 mm along different axes, as 10 / 400 and 1 / 40.
INSTANTIATE_TEST_SUITE_P(
    Cells, FinestCellCheckTest,
    ::testing::Values(
        FineCase{"ColumnsTooFine", 10, 1, 400, 2, "第 1 个矩形的网格太细：网格尺寸 0.025 mm 小于允许的最小值 0.04 mm ！"},
        FineCase{"RowsTooFine", 10, 1, 2, 40, "第 1 个矩形的网格太细：网格尺寸 0.025 mm 小于允许的最小值 0.04 mm ！"},
        // Thinner than any probe of the checks: the node equations once read outside their array.
        FineCase{"ATenMillionthOfAMetre", 10, 1e-5f, 2, 1, "第 1 个矩形的网格太细：网格尺寸 1e-05 mm 小于允许的最小值 0.04 mm ！"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FinestCellCheck, AcceptsCellsAtTheLimit) {
    auto ws = test::NewWorkspace();
    ScriptedUiServices ui;
    AddRect(*ws, RectSpec{0, 0, 10, 0.8f, 2, 20});
    // A width of 1 mm in 25 cells is again 0.04 mm. Both edges are whole numbers that a float
    // holds exactly, so their difference stays 1 even this far from the origin.
    AddRect(*ws, RectSpec{-99999.0f, 0, -99998.0f, 10, 25, 2});
    EXPECT_EQ(FinestCellCheck(*ws, ui), 1);
    EXPECT_TRUE(ui.Messages().empty());
}

TEST(FinestCellCheck, LeavesRectanglesWithoutCellsToTheCoordinateCheck) {
    auto ws = test::NewWorkspace();
    ScriptedUiServices ui;
    AddRect(*ws, RectSpec{0, 0, 10, 10, 2, 2});
    ws->Rects.Item(0).NX = 0;
    // A zero count passes here because CoordinatesCheck refuses it with a message of its own.
    EXPECT_EQ(FinestCellCheck(*ws, ui), 1);
    EXPECT_TRUE(ui.Messages().empty());
}

}  // namespace
}  // namespace korvi
