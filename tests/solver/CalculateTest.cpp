#include "solver/Calculate.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "platform/headless/RecordingTextRasterizer.h"
#include "platform/headless/ScriptedUiServices.h"
#include "solver/ConvergenceTest.h"
#include "solver/CoordinatesCheck.h"
#include "support/SectionBuilder.h"

namespace korvi {
namespace {

using test::AddRect;
using test::FirstKindSide;
using test::InternalSide;
using test::RectSpec;

/// Records what the calculation asks of the results, without computing any.
class CountingMonitor : public CalculationMonitor {
public:
    int progress = 0;
    int evaluations = 0;
    int presents = 0;
    int evaluateResult = 1;
    void ShowProgress(TempField&, Canvas&) override { ++progress; }
    int Evaluate(TempField&) override {
        ++evaluations;
        return evaluateResult;
    }
    void Present() override { ++presents; }
};

class CalculateTest : public ::testing::Test {
protected:
    std::unique_ptr<TempField> ws = test::NewWorkspace();
    ScriptedUiServices ui;
    RecordingTextRasterizer text;
    Canvas dc{1000, 100};
    CountingMonitor monitor;

    void SetUp() override { dc.SetTextRasterizer(&text); }

    bool Drew(const std::string& part) const {
        for (const auto& call : text.Calls())
            if (call.text.find(part) != std::string::npos) return true;
        return false;
    }

    /// One rectangle with the same first-kind temperature on all four sides.
    void UniformSection(float tb) {
        AddRect(*ws, RectSpec{0, 0, 100, 100, 4, 4, 1.0f,
                              {FirstKindSide(tb), FirstKindSide(tb), FirstKindSide(tb), FirstKindSide(tb)}});
    }
};

TEST_F(CalculateTest, AUniformFirstKindRectangleConvergesToItsTemperature) {
    UniformSection(20.0f);
    ASSERT_EQ(Calculate(*ws, dc, ui, monitor), 1);
    EXPECT_EQ(ws->Computed, 1);
    EXPECT_EQ(ws->Repeat % 2, 0);
    for (int n = 0; n < ws->COLUMS * ws->ROWS; ++n) EXPECT_NEAR(ws->TField1[static_cast<std::size_t>(n)], 20.0f, 1e-4f);
    ASSERT_FALSE(ui.Messages().empty());
    EXPECT_EQ(ui.Messages().back(), "Repeat = " + std::to_string(ws->Repeat));
    EXPECT_EQ(monitor.evaluations, 1);
    EXPECT_TRUE(Drew(" 开始计算请稍侯"));
    EXPECT_TRUE(Drew(" 生成各个矩形的边界温度 "));
    EXPECT_EQ(dc.TextColour(), kBlack);  // restored
    EXPECT_EQ(ui.Cursor(), CursorShape::Arrow);
}

TEST_F(CalculateTest, TheTestOfAFieldAtTheSidesTemperatureFindsResidualZeroAtRecordZero) {
    UniformSection(20.0f);
    ASSERT_TRUE(test::PrepareSweeps(*ws, ui).empty());
    for (int n = 0; n < ws->COLUMS * ws->ROWS; ++n) ws->TField1[static_cast<std::size_t>(n)] = 20.0f;
    ConvergenceTest check;
    ASSERT_EQ(check.Prepare(*ws, ui), 1);
    EXPECT_EQ(check.Check(*ws, 2, dc), 1);
    EXPECT_EQ(check.LargestResidual(), 0.0f);
    EXPECT_EQ(check.LargestAt(), 0);
    EXPECT_EQ(ws->Residual[0], 0.0f);
}

TEST_F(CalculateTest, ASecondCalculationStartsFromTheStoredFieldAndStopsAtTheFirstTest) {
    UniformSection(15.0f);
    ASSERT_EQ(Calculate(*ws, dc, ui, monitor), 1);
    ASSERT_GT(ws->Repeat, 2);
    ASSERT_EQ(Calculate(*ws, dc, ui, monitor), 1);
    EXPECT_EQ(ws->Repeat, 2);
}

TEST_F(CalculateTest, AFailingCheckShowsItsMessageAndFailureTextAndKeepsComputed) {
    AddRect(*ws, RectSpec{0, 0, 100, 100, 1, 1, 1.0f, {}});
    AddRect(*ws, RectSpec{50, 50, 150, 150, 1, 1, 1.0f, {}});
    ws->Computed = 1;
    EXPECT_EQ(Calculate(*ws, dc, ui, monitor), 0);
    ASSERT_EQ(ui.Messages().size(), 2u);
    EXPECT_EQ(ui.Messages()[0], "第 0 个矩形与第 1 个矩形有交叉 !");
    EXPECT_EQ(ui.Messages()[1], "GeomatricCheck Fail");
    EXPECT_EQ(ws->Computed, 1);
    EXPECT_EQ(monitor.evaluations, 0);
}

TEST_F(CalculateTest, EndsAtTheFirstEvenCountNotBelowTheCapAndRefreshesEvery100) {
    // A fine slab between 0 and 100 °C cannot meet a tolerance this tight in 1000 counts.
    AddRect(*ws, RectSpec{0, 0, 2000, 100, 200, 1, 1.0f,
                          {FirstKindSide(0), test::SecondKindSide(0), FirstKindSide(100), test::SecondKindSide(0)}});
    ws->Tolerance = 1e-9f;
    ws->MaxRepeat = 1001;
    ASSERT_EQ(Calculate(*ws, dc, ui, monitor), 1);
    EXPECT_EQ(ws->Repeat, 1002);
    EXPECT_EQ(monitor.progress, 10);
    EXPECT_TRUE(Drew("W/(m*m) 出现在"));
}

TEST_F(CalculateTest, TheConvergenceTestReportsBoundaryBlocksPastTheCapacityInsteadOfEndingTheProgram) {
    // Fifteen stacked records of 500 × 1 cells own 15 · 1010 boundary values, more than the
    // 15000 held; the calculation's coefficient step would refuse them first.
    for (int k = 0; k < 15; ++k) AddRect(*ws, RectSpec{0, 10.0f * k, 1000, 10.0f * k + 10, 500, 1, 1.0f, {}});
    ASSERT_EQ(CoordinatesCheck(*ws, ui), 1);
    EXPECT_EQ(ConvergenceCheck(*ws, 2, dc, ui), -1);
    ASSERT_EQ(ui.Messages().size(), 1u);
    EXPECT_EQ(ui.Messages()[0], "数组 BoundaryTemp 越界");
}

TEST_F(CalculateTest, AFailedEvaluationLeavesTheSectionUncomputed) {
    UniformSection(20.0f);
    monitor.evaluateResult = 0;
    EXPECT_EQ(Calculate(*ws, dc, ui, monitor), 0);
    EXPECT_EQ(ws->Computed, 0);
}

}  // namespace
}  // namespace korvi
