#include "solver/Calculate.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "platform/Canvas.h"
#include "platform/Format.h"
#include "platform/headless/RecordingTextRasterizer.h"
#include "platform/headless/ScriptedUiServices.h"
#include "solver/CanvasMonitor.h"
#include "solver/ConvergenceTest.h"
#include "solver/CoordinatesCheck.h"
#include "solver/SweepPlan.h"
#include "solver/SectionCellMesh.h"
#include "support/SectionBuilder.h"

namespace korvi {
namespace {

using test::AddRect;
using test::FirstKindSide;
using test::InternalSide;
using test::RectSpec;
using test::SecondKindSide;

/// Shows the calculation on the canvas as the desktop program does and records what it asks
/// of the results, without computing any, and the temperature of the watched node at every
/// progress refresh. cancelAfter polls answered no before the rest answer yes (−1: never), as
/// a cancel stays asked for.
class CountingMonitor : public CanvasMonitor {
public:
    using CanvasMonitor::CanvasMonitor;
    int progress = 0;
    int evaluations = 0;
    int evaluateResult = 1;
    int cancelAfter = -1;
    int polls = 0;
    std::size_t watched = 0;
    std::vector<float> shown;
    int describedCells = -1;          // of the node equations the calculation described
    bool describedFirst = false;      // before the evaluation
    void EquationsDescribed(const NodeNetwork& network) override { describedCells = network.Cells(); }
    void ShowProgress(TempField& ws) override {
        ++progress;
        shown.push_back(ws.TField1[watched]);
    }
    int Evaluate(TempField&) override {
        ++evaluations;
        describedFirst = describedCells >= 0;
        return evaluateResult;
    }
    bool Cancelled() override { return cancelAfter >= 0 && polls++ >= cancelAfter; }
};

class CalculateTest : public ::testing::Test {
protected:
    std::unique_ptr<TempField> ws = test::NewWorkspace();
    ScriptedUiServices ui;
    RecordingTextRasterizer text;
    Canvas dc{1000, 100};
    CountingMonitor monitor{dc, ui};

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

    /// A fine square at 0 °C on three sides and 100 °C on top. Each half-step solves along one
    /// direction only, and the plain iteration takes 3322 counts to meet the smallest
    /// tolerance the end conditions allow, 1e-9 W/(m*m).
    void SlowSection() {
        AddRect(*ws, RectSpec{0, 0, 1000, 1000, 60, 60, 1.0f,
                              {FirstKindSide(0), FirstKindSide(0), FirstKindSide(0), FirstKindSide(100)}});
    }
};


TEST_F(CalculateTest, AUniformFirstKindRectangleConvergesToItsTemperature) {
    UniformSection(20.0f);
    ASSERT_TRUE(Calculate(*ws, monitor).Computed());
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

TEST_F(CalculateTest, TellsTheMonitorItsNodeEquationsBeforeItEvaluates) {
    // The results read what lies across each side off them instead of searching the mesh.
    UniformSection(20.0f);
    ASSERT_TRUE(Calculate(*ws, monitor).Computed());
    EXPECT_TRUE(monitor.describedFirst);
    EXPECT_EQ(monitor.describedCells, ws->COLUMS * ws->ROWS);
}

TEST_F(CalculateTest, TheTestOfAFieldAtTheSidesTemperatureFindsResidualZeroAtRecordZero) {
    UniformSection(20.0f);
    ASSERT_TRUE(test::PrepareSweeps(*ws, ui).empty());
    for (int n = 0; n < ws->COLUMS * ws->ROWS; ++n) ws->TField1[static_cast<std::size_t>(n)] = 20.0f;
    ConvergenceTest check;
    ASSERT_EQ(check.Prepare(*ws, ui, SectionNodeNetwork(*ws)), 1);
    EXPECT_EQ(check.Check(*ws, ws->TField1.data()), 1);
    EXPECT_EQ(check.LargestResidual(), 0.0f);
    EXPECT_EQ(check.LargestAt(), 0);
    EXPECT_EQ(ws->Residual[0], 0.0f);
}

TEST_F(CalculateTest, AResidualThatIsNotANumberIsTheLargestAndNeverPasses) {
    // Two blocks at 20 °C on every outer side, side by side across an internal side.
    const test::SideCondition f = FirstKindSide(20);
    AddRect(*ws, RectSpec{0, 0, 100, 100, 4, 4, 1.0f, {f, f, InternalSide(), f}});
    AddRect(*ws, RectSpec{100, 0, 200, 100, 4, 4, 1.0f, {InternalSide(), f, f, f}});
    ASSERT_TRUE(test::PrepareSweeps(*ws, ui).empty());
    for (int n = 0; n < ws->COLUMS * ws->ROWS; ++n) ws->TField1[static_cast<std::size_t>(n)] = 20.0f;
    ws->Tolerance = 1e30f;
    ConvergenceTest check;
    ASSERT_EQ(check.Prepare(*ws, ui, SectionNodeNetwork(*ws)), 1);
    ASSERT_EQ(check.Check(*ws, ws->TField1.data()), 1);
    EXPECT_EQ(check.FirstNonFiniteRecord(*ws, ws->TField1.data()), -1);

    // A NaN in the second block's interior: no residual reads it, the field scan finds it.
    ws->TField1[static_cast<std::size_t>(5 * ws->ROWS + 1)] = std::nanf("");
    EXPECT_EQ(check.Check(*ws, ws->TField1.data()), 1);
    EXPECT_EQ(check.FirstNonFiniteRecord(*ws, ws->TField1.data()), 1);

    // A NaN at the first block's left side makes its residual NaN: the largest, whatever
    // follows in table order, and above any tolerance.
    ws->TField1[1] = std::nanf("");
    EXPECT_EQ(check.Check(*ws, ws->TField1.data()), 0);
    EXPECT_TRUE(std::isnan(check.LargestResidual()));
    EXPECT_EQ(check.LargestAt(), 0);
    EXPECT_EQ(check.FirstNonFiniteRecord(*ws, ws->TField1.data()), 0);
}

TEST_F(CalculateTest, AStoredFieldWithANonFiniteNodeIsReplacedByTheInitialField) {
    UniformSection(15.0f);
    ws->DirectSolve = 0;
    ASSERT_TRUE(Calculate(*ws, monitor).Computed());
    const int fresh = ws->Repeat;
    ws->TField1[3] = std::numeric_limits<float>::infinity();
    ASSERT_TRUE(Calculate(*ws, monitor).Computed());
    EXPECT_EQ(ws->Repeat, fresh);  // not 2: the iteration started again from 0 °C
    for (int n = 0; n < ws->COLUMS * ws->ROWS; ++n) EXPECT_NEAR(ws->TField1[static_cast<std::size_t>(n)], 15.0f, 1e-4f);
}

TEST_F(CalculateTest, AFieldThatOverflowsStopsTheCalculationWithComputedCleared) {
    // 10 kW/(m*m) through 0.1 m of the least conductivity a float holds: the temperatures
    // reach some 1e40 °C, beyond what the single-precision field can store.
    const test::SideCondition q0 = SecondKindSide(0);
    AddRect(*ws, RectSpec{0, 0, 100, 100, 4, 4, 1.2e-38f, {FirstKindSide(20), q0, SecondKindSide(1e4f), q0}});
    ws->DirectSolve = 0;
    ws->Computed = 1;  // a stored result: the overwritten field no longer is one
    EXPECT_FALSE(Calculate(*ws, monitor).Computed());
    EXPECT_EQ(ws->Computed, 0);
    EXPECT_LE(ws->Repeat, 100);  // found at the next look at the field, not at the cap
    EXPECT_EQ(monitor.evaluations, 0);
    EXPECT_EQ(ui.Messages(), std::vector<std::string>{"第 0 个矩形的温度场或热流残差不是有限数，计算中止 !"});
}

TEST_F(CalculateTest, ASecondCalculationStartsFromTheStoredFieldAndStopsAtTheFirstTest) {
    UniformSection(15.0f);
    ws->DirectSolve = 0;
    ASSERT_TRUE(Calculate(*ws, monitor).Computed());
    ASSERT_GT(ws->Repeat, 2);
    ASSERT_TRUE(Calculate(*ws, monitor).Computed());
    EXPECT_EQ(ws->Repeat, 2);
}

TEST_F(CalculateTest, AFailingCheckShowsItsMessageAndFailureTextAndKeepsComputed) {
    AddRect(*ws, RectSpec{0, 0, 100, 100, 1, 1, 1.0f, {}});
    AddRect(*ws, RectSpec{50, 50, 150, 150, 1, 1, 1.0f, {}});
    ws->Computed = 1;
    EXPECT_FALSE(Calculate(*ws, monitor).Computed());
    ASSERT_EQ(ui.Messages().size(), 2u);
    EXPECT_EQ(ui.Messages()[0], "第 0 个矩形与第 1 个矩形有交叉 !");
    EXPECT_EQ(ui.Messages()[1], "GeomatricCheck Fail");
    EXPECT_EQ(ws->Computed, 1);
    EXPECT_EQ(monitor.evaluations, 0);
}

/// The plain iteration's count rules: a cap and the count at which the iteration ends.
struct CapCase {
    int maxRepeat;
    int repeat;
};

class PlainIterationCap : public CalculateTest, public ::testing::WithParamInterface<CapCase> {};

TEST_P(PlainIterationCap, EndsAtTheFirstEvenCountNotBelowTheCapWithTheWarningAndRefreshesEvery100) {
    SlowSection();
    ws->DirectSolve = 0;
    ws->Tolerance = 1e-9f;
    ws->MaxRepeat = GetParam().maxRepeat;
    ASSERT_TRUE(Calculate(*ws, monitor).Computed());
    EXPECT_EQ(ws->Repeat, GetParam().repeat);
    EXPECT_EQ(monitor.progress, GetParam().repeat / 100);
    EXPECT_EQ(Drew("W/(m*m) 出现在"), GetParam().repeat >= 100);
    EXPECT_EQ(ws->Computed, 1);  // the field reached is kept, as on the default path
    EXPECT_EQ(ws->StoppedAtCap, 1);
    ASSERT_EQ(ui.Messages().size(), 2u);
    EXPECT_EQ(ui.Messages()[0], "Repeat = " + std::to_string(GetParam().repeat));
    EXPECT_EQ(ui.Messages()[1].rfind("迭代次数已达到上限 " + std::to_string(GetParam().maxRepeat) + "，最大热流残差 ", 0), 0u)
        << ui.Messages()[1];
}

INSTANTIATE_TEST_SUITE_P(Caps, PlainIterationCap,
                         ::testing::Values(CapCase{1001, 1002}, CapCase{1000, 1000}, CapCase{999, 1000},
                                           CapCase{1, 2}),
                         [](const auto& info) { return "MaxRepeat" + std::to_string(info.param.maxRepeat); });

TEST_F(CalculateTest, TheDirectSolveIsTheDefaultAndPassesTheFirstTestWhetherOrNotComputed) {
    test::AddNotchedSection(*ws);
    ASSERT_EQ(ws->DirectSolve, 1);
    ASSERT_TRUE(Calculate(*ws, monitor).Computed());
    EXPECT_EQ(ws->Repeat, 2);
    EXPECT_TRUE(Drew(" 直接求解节点方程"));
    const std::vector<float> solved(ws->TField1.begin(), ws->TField1.begin() + ws->COLUMS * ws->ROWS);

    // A stored field far from the solution does not matter: the direct solve replaces it.
    for (float& t : ws->TField1) t = t == -99.9f ? t : 50.0f;
    ASSERT_EQ(ws->Computed, 1);
    ASSERT_TRUE(Calculate(*ws, monitor).Computed());
    EXPECT_EQ(ws->Repeat, 2);
    for (std::size_t n = 0; n < solved.size(); ++n) EXPECT_NEAR(ws->TField1[n], solved[n], 1e-6f) << n;
    EXPECT_EQ(ui.Messages(), (std::vector<std::string>{"Repeat = 2", "Repeat = 2"}));
}

TEST_F(CalculateTest, TheDefaultPathAndThePlainIterationAgreeWithinAMillikelvinAtEveryNode) {
    test::AddNotchedSection(*ws);
    ws->Tolerance = 1e-8f;
    ASSERT_TRUE(Calculate(*ws, monitor).Computed());
    EXPECT_EQ(ws->Repeat, 2);

    auto plain = test::NewWorkspace();
    test::AddNotchedSection(*plain);
    plain->DirectSolve = 0;
    plain->Tolerance = 1e-7f;
    plain->MaxRepeat = 20000;
    ASSERT_TRUE(Calculate(*plain, monitor).Computed());
    ASSERT_LT(plain->Repeat, plain->MaxRepeat);  // converged to the tolerance, not capped

    int holes = 0;
    for (int n = 0; n < ws->COLUMS * ws->ROWS; ++n) {
        const std::size_t k = static_cast<std::size_t>(n);
        EXPECT_NEAR(ws->TField1[k], plain->TField1[k], 1e-3f) << n;
        holes += ws->TField1[k] == -99.9f ? 1 : 0;
    }
    EXPECT_EQ(holes, 5 * 8);  // the notch: the slab's eight columns in the upper block's five rows
}

TEST_F(CalculateTest, TheDefaultPathSaysSoWhenTheCapStopsItAboveTheTolerance) {
    // A tolerance of 0 is below the rounding the direct solve leaves: the iteration from its
    // field goes on to the cap. (Every section the checks let through has a steady field, so
    // only a tolerance out of reach keeps the default path from converging.)
    SlowSection();
    ws->Tolerance = 0;
    ws->MaxRepeat = 301;
    monitor.watched = 30 * 60 + 30;  // a node in the middle of the square
    ASSERT_TRUE(Calculate(*ws, monitor).Computed());
    EXPECT_EQ(ws->Repeat, 302);
    EXPECT_EQ(ws->Computed, 1);  // the field reached is kept for the user to look at
    EXPECT_EQ(ws->StoppedAtCap, 1);
    ASSERT_EQ(ui.Messages().size(), 2u);
    EXPECT_EQ(ui.Messages()[0], "Repeat = 302");
    EXPECT_TRUE(ui.Messages()[1].starts_with("迭代次数已达到上限 301，最大热流残差 ")) << ui.Messages()[1];
    EXPECT_TRUE(ui.Messages()[1].ends_with(" W/(m*m) 仍大于允许差值 0.0000000 ！")) << ui.Messages()[1];
    // Every refresh shows the working field as it was then, and the end leaves the last one.
    ASSERT_EQ(monitor.shown.size(), 3u);
    EXPECT_GT(monitor.shown[0], 1.0f);
    EXPECT_EQ(ws->TField1[monitor.watched], monitor.shown[2]);
}

TEST_F(CalculateTest, TheConvergenceTestReportsBoundaryBlocksPastTheCapacityInsteadOfEndingTheProgram) {
    // Fifteen stacked records of 500 × 1 cells own 15 · 1010 boundary values, more than the
    // 15000 held; the calculation's coefficient step would refuse them first.
    for (int k = 0; k < 15; ++k) AddRect(*ws, RectSpec{0, 10.0f * k, 1000, 10.0f * k + 10, 500, 1, 1.0f, {}});
    ASSERT_EQ(CoordinatesCheck(*ws, ui), 1);
    EXPECT_EQ(ConvergenceCheck(*ws, ui), -1);
    ASSERT_EQ(ui.Messages().size(), 1u);
    EXPECT_EQ(ui.Messages()[0], "数组 BoundaryTemp 越界");
}

TEST_F(CalculateTest, AFailedEvaluationLeavesTheSectionUncomputed) {
    UniformSection(20.0f);
    monitor.evaluateResult = 0;
    EXPECT_FALSE(Calculate(*ws, monitor).Computed());
    EXPECT_EQ(ws->Computed, 0);
}

/// A cancel at the monitor's nth poll: the Computed the section held before.
struct CancelCase {
    int direct;
    int computedBefore;
    int cancelAfter;
};

class CancelledIteration : public CalculateTest, public ::testing::WithParamInterface<CancelCase> {};

TEST_P(CancelledIteration, KeepsTheFieldReachedAndComputedAndSaysSo) {
    if (GetParam().direct) {
        // The direct solve gives the field at once; a tolerance of 0, below its rounding,
        // keeps the iteration from it going.
        SlowSection();
        ws->Tolerance = 0;
    } else {
        SlowSection();  // far from converged after a few hundred counts
        ws->Tolerance = 1e-9f;
    }
    monitor.watched = 30 * 60 + 30;  // a node in the middle of the square
    ws->DirectSolve = GetParam().direct;
    ws->Computed = GetParam().computedBefore;
    ws->StoppedAtCap = 1;
    monitor.cancelAfter = GetParam().cancelAfter;
    const CalculationReport report = Calculate(*ws, monitor);

    EXPECT_EQ(report.End, CalculationEnd::Cancelled);
    EXPECT_FALSE(report.Computed());
    const int repeat = 100 * (GetParam().cancelAfter + 1);
    EXPECT_EQ(ws->Repeat, repeat);
    EXPECT_EQ(report.HalfSteps, repeat);
    EXPECT_EQ(ws->Computed, GetParam().computedBefore);
    EXPECT_EQ(ws->StoppedAtCap, 0);
    EXPECT_EQ(monitor.evaluations, 0);
    // The field of the last refresh is the one kept, and it is well away from the 0 °C start.
    ASSERT_EQ(monitor.shown.size(), static_cast<std::size_t>(GetParam().cancelAfter + 1));
    EXPECT_EQ(ws->TField1[monitor.watched], monitor.shown.back());
    EXPECT_GT(ws->TField1[monitor.watched], 0.1f);
    EXPECT_EQ(ui.Messages().back(), "计算已取消，保留第 " + std::to_string(repeat) + " 次计算的温度场 !");
    EXPECT_EQ(ui.Messages().size(), 1u);
    EXPECT_EQ(dc.TextColour(), kBlack);
    EXPECT_EQ(ui.Cursor(), CursorShape::Arrow);
}

INSTANTIATE_TEST_SUITE_P(Cases, CancelledIteration,
                         ::testing::Values(CancelCase{0, 0, 0}, CancelCase{0, 1, 2}, CancelCase{1, 0, 1},
                                           CancelCase{1, 1, 0}),
                         [](const auto& info) {
                             return std::string(info.param.direct ? "Direct" : "Plain") + "Computed" +
                                    std::to_string(info.param.computedBefore) + "Poll" +
                                    std::to_string(info.param.cancelAfter);
                         });

TEST_F(CalculateTest, ACancelInsideTheMultigridSolveKeepsTheFieldItReached) {
    SlowSection();
    ws->Tolerance = 0;
    ws->DirectSolve = 1;
    ws->MultigridLeastNodes = 0;  // the small section goes through the multigrid
    monitor.watched = 30 * 60 + 30;
    monitor.cancelAfter = 3;  // at the multigrid's fourth step
    const CalculationReport report = Calculate(*ws, monitor);

    EXPECT_EQ(report.End, CalculationEnd::Cancelled);
    EXPECT_EQ(report.Method, DirectMethod::Multigrid);
    EXPECT_EQ(ws->Repeat, 100);  // the iteration from that field stopped at its first check
    EXPECT_EQ(ws->Computed, 0);
    EXPECT_EQ(monitor.evaluations, 0);
    EXPECT_GT(ws->TField1[monitor.watched], 0.1f);
    EXPECT_EQ(ui.Messages().back(), "计算已取消，保留第 100 次计算的温度场 !");
}

TEST_F(CalculateTest, TheReportCarriesTheLastTestAsAFreshTestOfTheFieldFindsIt) {
    test::AddNotchedSection(*ws);
    ws->DirectSolve = 0;
    ws->Tolerance = 1e-6f;
    const CalculationReport report = Calculate(*ws, monitor);
    ASSERT_EQ(report.End, CalculationEnd::Converged);
    EXPECT_FALSE(report.Direct);
    EXPECT_EQ(report.Method, DirectMethod::None);
    EXPECT_EQ(report.HalfSteps, ws->Repeat);
    EXPECT_EQ(report.Tolerance, static_cast<double>(ws->Tolerance));
    EXPECT_EQ(report.MaxRepeat, ws->MaxRepeat);
    EXPECT_GE(report.Seconds, 0.0);

    // The same iteration made on its own: as many double-precision half-steps from the initial
    // field, then a fresh test of that field. The stored field is that field rounded.
    auto again = test::NewWorkspace();
    test::AddNotchedSection(*again);
    again->Tolerance = ws->Tolerance;
    ASSERT_TRUE(test::PrepareSweeps(*again, ui).empty());
    const auto nodes = static_cast<std::ptrdiff_t>(again->COLUMS * again->ROWS);
    std::vector<double> field(again->TField1.begin(), again->TField1.begin() + nodes);
    auto plan = std::make_unique<PreciseSweepPlan>();
    plan->Build(SectionNodeNetwork(*again));
    for (int half = 0; half < report.HalfSteps; half += 2) {
        plan->SweepRows(field.data());
        plan->SweepColumns(field.data());
    }
    BasicConvergenceTest<double> check;
    ASSERT_EQ(check.Prepare(*again, ui, SectionNodeNetwork(*again)), 1);
    ASSERT_EQ(check.Check(*again, field.data()), 1);
    EXPECT_EQ(report.LargestResidual, check.LargestResidual());
    EXPECT_LE(report.LargestResidual, report.Tolerance);
    EXPECT_EQ(report.LargestAt, check.LargestAt());
    EXPECT_EQ(report.ThirdKindInflow, check.ThirdKindInflow());
    EXPECT_EQ(report.ThirdKindOutflow, check.ThirdKindOutflow());
    EXPECT_LE(report.ThirdKindInflow, 0.0);
    EXPECT_GE(report.ThirdKindOutflow, 0.0);
    for (std::ptrdiff_t n = 0; n < nodes; ++n) {
        EXPECT_EQ(ws->TField1[static_cast<std::size_t>(n)], static_cast<float>(field[static_cast<std::size_t>(n)])) << n;
    }
}

TEST_F(CalculateTest, TheReportNamesTheSolverOfTheDirectPath) {
    for (const auto& [budget, method] : {std::pair{60, DirectMethod::Multigrid}, std::pair{0, DirectMethod::Factorisation}}) {
        auto section = test::NewWorkspace();
        test::AddNotchedSection(*section);
        section->MultigridBudget = budget;
        section->MultigridLeastNodes = 0;  // the small section goes through the multigrid too
        const CalculationReport report = Calculate(*section, monitor);
        EXPECT_EQ(report.End, CalculationEnd::Converged) << budget;
        EXPECT_TRUE(report.Direct);
        EXPECT_EQ(report.Method, method) << budget;
        EXPECT_EQ(report.HalfSteps, 2);
    }
}

TEST_F(CalculateTest, TheCapIsInTheReportWithTheResidualTheWarningGives) {
    SlowSection();
    ws->DirectSolve = 0;
    ws->Tolerance = 1e-9f;
    ws->MaxRepeat = 1000;
    const CalculationReport report = Calculate(*ws, monitor);
    EXPECT_EQ(report.End, CalculationEnd::StoppedAtCap);
    EXPECT_TRUE(report.Computed());
    EXPECT_EQ(report.HalfSteps, 1000);
    ASSERT_EQ(ui.Messages().size(), 2u);
    EXPECT_NE(ui.Messages()[1].find(Format("最大热流残差 %.7f W/(m*m)", report.LargestResidual)), std::string::npos)
        << ui.Messages()[1];
}

}  // namespace
}  // namespace korvi
