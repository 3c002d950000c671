#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "results/AutomaticMesh.h"
#include "solver/CalculationMeshEquations.h"
#include "solver/DirectSolve.h"
#include "solver/MultigridSolve.h"
#include "support/GeneratedSections.h"
#include "support/SectionBuilder.h"

namespace korvi::test {
namespace {

/// The solution of a level of a section's calculation mesh by the multigrid, as the automatic
/// mesh solves each pass.
struct LevelSolve {
    CalculationMesh Mesh;
    CalculationMeshEquations Eq;
    std::vector<double> X;
};

LevelSolve SolveLevel(const Rect& table, int level) {
    LevelSolve s;
    s.Mesh = RefinedCalculationMesh(table, FirstCalculationMesh(table, MeshDesign::For(table)), level);
    s.Eq = AssembleCalculationMesh(table, s.Mesh);
    const MultigridOutcome outcome = SolveOnGrid(s.Eq.Equations, {s.Mesh.Columns(), s.Mesh.Rows()}, 400, {}, s.X, 1e-9);
    EXPECT_EQ(outcome.Result, DirectSolveResult::Solved);
    return s;
}

// A stack of layers across y between cold air below and warm air above, adiabatic along.
constexpr float kCold = 0, kWarm = 20, kAlpha = 10, kWidth = 10;

class StackTest : public ::testing::TestWithParam<int> {};

TEST_P(StackTest, TheCalculationMeshGivesTheExactProfileAndHeatFlow) {
    const std::vector<Layer> layers = GenerateLayers(static_cast<std::uint32_t>(GetParam()), 0.5f);
    auto ws = NewWorkspace();
    float from = 0;
    double resistance = 2.0 / kAlpha;
    for (std::size_t i = 0; i < layers.size(); ++i) {
        const Layer& l = layers[i];
        const float to = static_cast<float>(from + l.Cells * double{l.Cell});
        const SideCondition below = i == 0 ? ThirdKindSide(kCold, kAlpha) : InternalSide();
        const SideCondition above = i + 1 == layers.size() ? ThirdKindSide(kWarm, kAlpha) : InternalSide();
        AddRect(*ws, {0, from, kWidth, to, 1, 1, l.Lambda, {SecondKindSide(0), below, SecondKindSide(0), above}});
        resistance += (double{to} - from) * 0.001 / l.Lambda;
        from = to;
    }
    const double q = (kWarm - kCold) / resistance;  // W/(m*m), downwards
    const auto exact = [&](double y) {
        double r = 1.0 / kAlpha;
        for (int k = 0; k < ws->Rects.Count; ++k) {
            const RectItem& rect = ws->Rects.Item(k);
            if (y <= rect.Y2 || k + 1 == ws->Rects.Count) return kCold + q * (r + (y - rect.Y1) * 0.001 / rect.Conductivity);
            r += (double{rect.Y2} - rect.Y1) * 0.001 / rect.Conductivity;
        }
        return 0.0;
    };
    for (int level = 0; level < 2; ++level) {
        const LevelSolve s = SolveLevel(ws->Rects, level);
        for (std::size_t u = 0; u < s.X.size(); ++u) {
            const int g = s.Eq.Equations.Nodes[u];
            ASSERT_NEAR(s.X[u], exact(s.Mesh.Y.Centre(g % s.Mesh.Rows())), 1e-8) << "level " << level;
        }
    }
    const AutoMeshResult auto_ = SolveOnAutomaticMesh(ws->Rects, {}, nullptr);
    ASSERT_EQ(auto_.End, AutoMeshEnd::Reached);
    EXPECT_NEAR(auto_.Figures.TotalHeatFlow(), q * kWidth * 0.001, 1e-9 * q);
    ASSERT_TRUE(auto_.Figures.ThetaSiMin);
    EXPECT_NEAR(auto_.Figures.ThetaSiMin->Temp, kWarm - q / kAlpha, 1e-8);
    EXPECT_LE(*auto_.RelativeErrorOfQ, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Layers, StackTest, ::testing::Range(1, 21));

const GeneratedSectionOptions kOptions = GeneratedSectionOptionsFromEnvironment(1, 12);

class GeneratedAutoMeshTest : public ::testing::TestWithParam<int> {};

TEST_P(GeneratedAutoMeshTest, MatchesTheFactorisationBalancesAndBracketsItsError) {
    const std::uint32_t seed = kOptions.Seed + static_cast<std::uint32_t>(GetParam());
    auto ws = NewWorkspace();
    const GeneratedSection section = GenerateSection(*ws, seed, 0.5f);
    SCOPED_TRACE(section.Summary() + " (rerun alone: KORVI_SECTION_SEED=" + std::to_string(seed) +
                 " KORVI_SECTION_COUNT=1)");
    // Every first-kind side at one temperature: where two of different temperatures meet the
    // heat flow has no limit, and the automatic mesh does not aim at it.
    for (int k = 0; k < ws->Rects.Count; ++k) {
        for (int side = 0; side < 4; ++side) {
            RectItem& r = ws->Rects.Item(k);
            if (r.Kind[side] == FirstKind) r.Temp[side] = section.LowestBoundaryTemp;
        }
    }
    ASSERT_FALSE(TemperatureJump(ws->Rects));
    // The multigrid's field is the factorisation's of the same equations.
    const LevelSolve s = SolveLevel(ws->Rects, 1);
    std::vector<double> factorised;
    ASSERT_EQ(FactoriseAndSolve(s.Eq.Equations, factorised), DirectSolveResult::Solved);
    const double range = std::max(1.0f, section.HighestBoundaryTemp - section.LowestBoundaryTemp);
    for (std::size_t u = 0; u < s.X.size(); ++u) ASSERT_NEAR(s.X[u], factorised[u], 1e-7 * range) << "unknown " << u;
    // What enters leaves.
    const CalculationMeshFigures f = ComputeMeshFigures(ws->Rects, s.Eq, s.X);
    EXPECT_NEAR(f.Inflow + f.Outflow, 0, 1e-6 * std::max(1e-3, f.Inflow));

    // The estimate bounds the error against a solve with every cell cut in four each way.
    AutoMeshTarget target;
    target.RelativeError = 0.01;
    target.NodeCap = 100000;
    const AutoMeshResult result = SolveOnAutomaticMesh(ws->Rects, target, nullptr);
    ASSERT_TRUE(result.Solved()) << result.Problem;
    // Sections where a first-kind side meets another kind converge slowly (order 1/2), and
    // many stop at this test's small node cap: their estimate is checked in the longer sweep.
    if (result.End != AutoMeshEnd::Reached) GTEST_SKIP() << "the target is not reached within the node cap";
    const LevelSolve reference = SolveLevel(ws->Rects, result.Last()->Level + 2);
    const CalculationMeshFigures ref = ComputeMeshFigures(ws->Rects, reference.Eq, reference.X);

    const double trueError = std::fabs(result.Figures.TotalHeatFlow() - ref.TotalHeatFlow()) / ref.TotalHeatFlow();
    // Below 1e-6 both are the rounding of the solves (1e-7 of the range above), which no
    // estimate bounds: seed 1814 is exact on its first mesh, 9e-8 from its reference.
    EXPECT_GE(std::max(*result.RelativeErrorOfQ, 1e-6), trueError);
    if (result.ErrorOfTheta && ref.ThetaSiMin) {
        EXPECT_GE(*result.ErrorOfTheta, std::fabs(result.Figures.ThetaSiMin->Temp - ref.ThetaSiMin->Temp));
    }
}

INSTANTIATE_TEST_SUITE_P(Seeded, GeneratedAutoMeshTest, ::testing::Range(0, kOptions.Count),
                         [](const auto& info) { return "seed" + std::to_string(kOptions.Seed + static_cast<std::uint32_t>(info.param)); });

/// Stops the refinement after its first pass.
class StopAfterFirstPass : public AutoMeshMonitor {
public:
    void PassFinished(const AutoMeshResult&) override { stop_ = true; }
    bool Cancelled() override { return stop_; }

private:
    bool stop_ = false;
};

TEST(AutomaticMeshTest, TheWallCornerReachesItsTargetWithTheCornerWithin50mK) {
    auto ws = NewWorkspace();
    ASSERT_EQ(LoadSection(std::string(KORVI_EXAMPLES_DIR) + "/wall-corner.kvd", *ws), "");
    const AutoMeshResult result = SolveOnAutomaticMesh(ws->Rects, {}, nullptr);
    ASSERT_EQ(result.End, AutoMeshEnd::Reached);
    EXPECT_LE(*result.RelativeErrorOfQ, 0.001);
    ASSERT_TRUE(result.Figures.ThetaSiMin);
    EXPECT_NEAR(result.Figures.ThetaSiMin->Temp, 13.75, 0.05);
    EXPECT_EQ(result.Figures.ThetaSiMin->X, 400);
    EXPECT_EQ(result.Figures.ThetaSiMin->Y, 400);
}

TEST(AutomaticMeshTest, ACancelKeepsTheLastFinishedPass) {
    auto ws = NewWorkspace();
    ASSERT_EQ(LoadSection(std::string(KORVI_EXAMPLES_DIR) + "/wall-corner.kvd", *ws), "");
    StopAfterFirstPass stop;
    const AutoMeshResult result = SolveOnAutomaticMesh(ws->Rects, {}, &stop);
    EXPECT_EQ(result.End, AutoMeshEnd::Cancelled);
    EXPECT_EQ(result.Passes.size(), 1u);
    EXPECT_FALSE(result.RelativeErrorOfQ);
}

TEST(AutomaticMeshTest, TheAssumedOrderIsObservedWithinItsBounds) {
    EXPECT_DOUBLE_EQ(AssumedOrder(std::nullopt, 0.1, 0.5, 1), 1);
    EXPECT_DOUBLE_EQ(AssumedOrder(0.4, 0.1, 0.5, 1), 1);     // order 2 seen: 1 assumed
    EXPECT_DOUBLE_EQ(AssumedOrder(0.1, 0.1, 0.5, 1), 0.5);   // no convergence seen: the floor
    EXPECT_NEAR(AssumedOrder(0.2, 0.1, 0.5, 1), 1, 1e-12);
    EXPECT_DOUBLE_EQ(AssumedOrder(-0.2, 0.1, 0.5, 1), 1);    // a change of sign
}

}  // namespace
}  // namespace korvi::test
