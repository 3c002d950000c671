#include "solver/DirectSolve.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/headless/ScriptedUiServices.h"
#include "solver/InforLayout.h"
#include "solver/ForEachLineNode.h"
#include "solver/NodeEquations.h"
#include "solver/SweepRow.h"
#include "solver/SweepAxis.h"
#include "solver/SweepPlan.h"
#include "solver/SectionCellMesh.h"
#include "support/SectionBuilder.h"

namespace korvi::test {
namespace {

/// The largest imbalance of the node equations of one pass at field t, each relative to the
/// largest of its own terms: the equation the line sweeps of that pass solve at every node.
double LargestEquationImbalance(TempField& ws, UiServices& ui, const SweepAxis& axis, const std::vector<double>& t) {
    double largest = 0;
    const int positions = axis.Columns ? ws.COLUMS : ws.ROWS;
    for (int i = 0; i < positions; ++i) {
        int n = 0;
        ForEachLineNode(
            ws, axis, ui, i,
            [&](int count) {
                n = count;
                return true;
            },
            [&](const NodeContext& node, int m) {
                const auto e = DescribeEquation<double>(axis, node);
                const auto s = DescribeSource<double>(axis, node);
                const auto at = [&](int offset) { return t[static_cast<std::size_t>(node.Node + offset)]; };
                const double terms[] = {
                    m > 0 ? e.Before * at(-axis.NodeStride) : 0.0,
                    e.Diagonal * at(0),
                    m + 1 < n ? e.After * at(axis.NodeStride) : 0.0,
                    s.ReadLow ? s.LowConductance * at(axis.LowOffset) : s.LowTerm,
                    s.ReadHigh ? s.HighConductance * at(axis.HighOffset) : s.HighTerm,
                    s.FirstTerm,
                    s.LastTerm,
                };
                double sum = 0, scale = 0;
                for (double term : terms) {
                    sum += term;
                    scale = std::max(scale, std::fabs(term));
                }
                largest = std::max(largest, std::fabs(sum) / std::max(scale, 1e-30));
                return true;
            },
            [](int, int) { return true; });
    }
    return largest;
}

double LargestChange(const std::vector<double>& a, const std::vector<double>& b) {
    double largest = 0;
    for (std::size_t n = 0; n < a.size(); ++n) largest = std::max(largest, std::fabs(a[n] - b[n]));
    return largest;
}

/// A section to solve: a name and how to build it into a fresh workspace (empty: loaded).
struct SolveCase {
    const char* name;
    std::function<void(TempField&)> build;
};

void PrintTo(const SolveCase& c, std::ostream* os) { *os << c.name; }

/// A section prepared for the sweeps, the direct solve of it in double, and TField1 as the
/// calculation starts.
class DirectSolveOf : public ::testing::TestWithParam<SolveCase> {
protected:
    void SetUp() override {
        GetParam().build(*ws);
        ASSERT_EQ(PrepareSweeps(*ws, ui), "");
        field.assign(ws->TField1.begin(), ws->TField1.begin() + ws->COLUMS * ws->ROWS);
        ASSERT_EQ(DirectSolve(SectionEquations(*ws), field.data()), DirectSolveResult::Solved);
        EXPECT_TRUE(ui.Messages().empty());
    }
    std::unique_ptr<TempField> ws = NewWorkspace();
    ScriptedUiServices ui;
    std::vector<double> field;
};

TEST_P(DirectSolveOf, SatisfiesTheNodeEquationsOfBothPasses) {
    EXPECT_LE(LargestEquationImbalance(*ws, ui, RowAxis(*ws), field), 1e-12);
    EXPECT_LE(LargestEquationImbalance(*ws, ui, ColumnAxis(*ws), field), 1e-12);
}

TEST_P(DirectSolveOf, IsLeftAsItIsByAPreciseIterationAndByThePlainSweeps) {
    auto plan = std::make_unique<PreciseSweepPlan>();
    plan->Build(SectionNodeNetwork(*ws));
    std::vector<double> swept = field;
    plan->SweepRows(swept.data());
    plan->SweepColumns(swept.data());
    EXPECT_LE(LargestChange(field, swept), 1e-10);

    // The single-precision sweeps of SweepRow and SweepColumn move it by their rounding only:
    // their diagonals are summed in float, and a float line solve through the plain wall's
    // layers is good to some 1e-4 K (the worst of these sections).
    std::transform(field.begin(), field.end(), ws->TField1.begin(), [](double v) { return static_cast<float>(v); });
    ASSERT_TRUE(SweepIteration(*ws, ui));
    std::vector<double> plain(ws->TField1.begin(), ws->TField1.begin() + ws->COLUMS * ws->ROWS);
    EXPECT_LE(LargestChange(field, plain), 1e-4);
}

TEST_P(DirectSolveOf, LeavesTheNodesOutsideTheSectionAlone) {
    for (std::size_t n = 0; n < field.size(); ++n) {
        if (ws->TField1[n] == -99.9f) {
            EXPECT_EQ(field[n], static_cast<double>(-99.9f)) << n;
        } else {
            EXPECT_TRUE(std::isfinite(field[n])) << n;
        }
    }
}

void LoadExample(TempField& ws, const char* file) {
    ASSERT_EQ(LoadSection(std::string(KORVI_EXAMPLES_DIR) + "/" + file, ws), "");
}

const SolveCase kSolveCases[] = {
    {"NotchedSection", AddNotchedSection},
    {"WallCorner", [](TempField& ws) { LoadExample(ws, "wall-corner.kvd"); }},
    {"PlainWall", [](TempField& ws) { LoadExample(ws, "plain-wall.kvd"); }},
};

INSTANTIATE_TEST_SUITE_P(Sections, DirectSolveOf, ::testing::ValuesIn(kSolveCases),
                         [](const auto& info) { return std::string(info.param.name); });

/// A field of the workspace's size prepared for the sweeps, with TField1's initial values.
std::vector<double> PreparedField(TempField& ws, UiServices& ui, bool regionCheck = true) {
    EXPECT_EQ(PrepareSweeps(ws, ui, regionCheck), "");
    return {ws.TField1.begin(), ws.TField1.begin() + ws.COLUMS * ws.ROWS};
}

TEST(DirectSolve, GivesTheLinearProfileOfATwoLayerWallWithAnImposedFlux) {
    auto ws = NewWorkspace();
    ScriptedUiServices ui;
    const SideCondition adiabatic = SecondKindSide(0);
    AddRect(*ws, {0, 0, 100, 100, 4, 3, 1, {ThirdKindSide(20, 8.7f), adiabatic, InternalSide(), adiabatic}});
    AddRect(*ws, {100, 0, 300, 100, 8, 3, 0.5f, {InternalSide(), adiabatic, SecondKindSide(-30), adiabatic}});
    std::vector<double> t = PreparedField(*ws, ui);
    ASSERT_EQ(DirectSolve(SectionEquations(*ws), t.data()), DirectSolveResult::Solved);
    // 30 W/(m*m) leave through the right side: the air side of the left face is 30/8.7 K
    // above it, and each layer drops by q·d/λ. The conductances are single-precision numbers.
    const double surface = 20 - 30 / 8.7;
    for (int c = 0; c < ws->COLUMS; ++c) {
        const double x = ws->XX[static_cast<std::size_t>(c)];
        const double exact = x < 100 ? surface - 0.03 * x : surface - 3 - 0.06 * (x - 100);
        for (int r = 0; r < ws->ROWS; ++r) EXPECT_NEAR(t[static_cast<std::size_t>(c * ws->ROWS + r)], exact, 1e-5) << x;
    }
}

TEST(DirectSolve, RefusesASectionWithAPartWhereNoSideHoldsATemperatureAndLeavesTheFieldAlone) {
    auto ws = NewWorkspace();
    ScriptedUiServices ui;
    // The block on the right meets the one on the left only through second-kind sides: nothing
    // fixes its temperatures, though the section as a whole has air on its left. The
    // calculation's region check refuses it; the solve must not rely on that.
    const SideCondition q0 = SecondKindSide(0);
    AddRect(*ws, {0, 0, 100, 100, 4, 4, 1, {ThirdKindSide(20, 8), q0, q0, q0}});
    AddRect(*ws, {100, 0, 200, 100, 4, 4, 1, {q0, q0, SecondKindSide(10), q0}});
    std::vector<double> t = PreparedField(*ws, ui, false);
    const std::vector<double> before = t;
    EXPECT_EQ(DirectSolve(SectionEquations(*ws), t.data()), DirectSolveResult::NotSolved);
    EXPECT_EQ(t, before);
    EXPECT_TRUE(ui.Messages().empty());
}

TEST(NodeEquations, AreNotMisledByLineInformationThatPointsPastTheMeshEdge) {
    auto ws = NewWorkspace();
    ScriptedUiServices ui;
    const SideCondition f = FirstKindSide(10);
    AddRect(*ws, {0, 0, 30, 20, 3, 2, 1, {f, f, f, f}});
    std::vector<double> t = PreparedField(*ws, ui);
    // Mesh row 0 marked as a rectangle's inner row: the line sweeps would read the row above
    // the mesh, node −1 first, as line information made for cells too fine to match does. The
    // node equations are described from the cells themselves and never read past the mesh.
    ws->H_InforArray[infor::SegmentType(1)] = 0;
    const std::string message = "第 0 个矩形的网格与计算网格不符：节点 0 的相邻节点不在计算网格上 !";
    EXPECT_EQ(SweepRow(*ws, ui, 0, 0), -1);
    EXPECT_EQ(ui.Messages(), std::vector<std::string>(1, message));

    const NodeEquations eq = SectionEquations(*ws);
    for (const std::int32_t column : eq.Columns) {
        EXPECT_GE(column, 0);
        EXPECT_LT(column, eq.Size());
    }
    ASSERT_EQ(DirectSolve(eq, t.data()), DirectSolveResult::Solved);
    for (int n = 0; n < ws->COLUMS * ws->ROWS; ++n) EXPECT_NEAR(t[static_cast<std::size_t>(n)], 10.0, 1e-9);
}

}  // namespace
}  // namespace korvi::test
