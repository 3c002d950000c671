#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "results/AutomaticMesh.h"
#include "solver/CalculationMeshEquations.h"
#include "solver/DirectSolve.h"
#include "solver/MultigridSolve.h"
#include "support/GeneratedSections.h"
#include "support/SectionBuilder.h"

namespace korvi::test {
namespace {

/// A level of a section's calculation mesh solved as the automatic mesh solves each pass.
struct LevelSolve {
    CalculationMesh Mesh;
    MeshSolve Solve;
};

LevelSolve SolveLevel(const Rect& table, int level) {
    LevelSolve s;
    s.Mesh = RefinedCalculationMesh(table, FirstCalculationMesh(table, MeshDesign::For(table)), level);
    s.Solve = SolveCalculationMesh(table, s.Mesh, {});
    EXPECT_EQ(s.Solve.Problem, "");
    return s;
}

/// How far the rounding of double alone may take a solve of eq from the exact solution x, per
/// unknown: no row's residual can be formed below the unit roundoff times |A|·|x|, and A⁻¹
/// (whose entries are all positive: A is a symmetric M-matrix) carries that into the field as
/// A⁻¹·(|A|·|x|)·2⁻⁵². Small against 1e-7 of the temperatures on most sections; on one whose
/// metal hangs in insulation by a weak coupling to its only fixed temperature it reaches 1e-5 K.
std::vector<double> FieldRounding(NodeEquations eq, const std::vector<double>& x) {
    for (std::size_t u = 0; u < x.size(); ++u) {
        double sum = 0;
        for (auto k = static_cast<std::size_t>(eq.RowStart[u]); k < static_cast<std::size_t>(eq.RowStart[u + 1]); ++k) {
            sum += std::fabs(eq.Values[k] * x[static_cast<std::size_t>(eq.Columns[k])]);
        }
        eq.Rhs[u] = sum;
    }
    std::vector<double> carried;
    EXPECT_EQ(FactoriseAndSolve(eq, carried), DirectSolveResult::Solved);
    for (double& c : carried) c *= 0x1p-52;
    return carried;
}

/// What the rounding of a solved field in double allows its heat flows' sum to miss: each
/// node's balance sums conductances up to its diagonal coefficient times its temperature.
double BalanceRounding(const NodeEquations& eq, const std::vector<double>& x) {
    double sum = 0;
    for (std::size_t u = 0; u < x.size(); ++u) {
        for (auto k = static_cast<std::size_t>(eq.RowStart[u]); k < static_cast<std::size_t>(eq.RowStart[u + 1]); ++k) {
            if (eq.Columns[k] == static_cast<std::int32_t>(u)) sum += eq.Values[k] * std::fabs(x[u]);
        }
    }
    return sum * 0x1p-52;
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
        for (std::size_t u = 0; u < s.Solve.X.size(); ++u) {
            const int g = s.Solve.Eq.Equations.Nodes[u];
            ASSERT_NEAR(s.Solve.X[u], exact(s.Mesh.Y.Centre(g % s.Mesh.Rows())), 1e-8) << "level " << level;
        }
    }
    const AutoMeshResult auto_ = SolveOnAutomaticMesh(ws->Rects, {}, nullptr);
    ASSERT_EQ(auto_.End, AutoMeshEnd::Reached);
    EXPECT_NEAR(auto_.Figures.TotalHeatFlow(), q * kWidth * 0.001, 1e-9 * q);
    ASSERT_TRUE(auto_.Figures.ThetaSiMin);
    EXPECT_NEAR(auto_.Figures.ThetaSiMin->Temp, kWarm - q / kAlpha, 1e-8);
    EXPECT_LE(*auto_.RelativeErrorOfQ, 1e-9);
    // θsi,min is exact as well: its estimate is the finest one claimed.
    ASSERT_TRUE(auto_.ErrorOfTheta);
    EXPECT_DOUBLE_EQ(*auto_.ErrorOfTheta, kThetaErrorResolution * (kWarm - kCold));
}

INSTANTIATE_TEST_SUITE_P(Layers, StackTest, ::testing::Range(1, 21));

const GeneratedSectionOptions kOptions = GeneratedSectionOptionsFromEnvironment(1, 12);

class GeneratedAutoMeshTest : public ::testing::TestWithParam<int> {};

TEST_P(GeneratedAutoMeshTest, MatchesTheFactorisationBalancesAndBracketsItsError) {
    const std::uint32_t seed = kOptions.Seed + static_cast<std::uint32_t>(GetParam());
    auto ws = NewWorkspace();
    const GeneratedSection section = GenerateSection(*ws, seed, 0.5f, true);
    SCOPED_TRACE(section.Summary() + " (rerun alone: KORVI_SECTION_SEED=" + std::to_string(seed) +
                 " KORVI_SECTION_COUNT=1)");
    // Every first-kind side at one temperature: where two of different temperatures meet the
    // heat flow has no limit, and the automatic mesh does not aim at it.
    ASSERT_FALSE(TemperatureJump(ws->Rects));
    // The automatic mesh's field is the factorisation's of the same equations.
    const LevelSolve s = SolveLevel(ws->Rects, 1);
    const NodeEquations& eq = s.Solve.Eq.Equations;
    std::vector<double> factorised;
    ASSERT_EQ(FactoriseAndSolve(eq, factorised), DirectSolveResult::Solved);
    const double range = std::max(1.0f, section.HighestBoundaryTemp - section.LowestBoundaryTemp);
    const std::vector<double> rounding = FieldRounding(eq, factorised);
    for (std::size_t u = 0; u < s.Solve.X.size(); ++u) {
        ASSERT_NEAR(s.Solve.X[u], factorised[u], 1e-7 * range + rounding[u]) << "unknown " << u;
    }
    // What enters leaves, within what the field's rounding allows the sum of the flows.
    const CalculationMeshFigures f = ComputeMeshFigures(ws->Rects, s.Solve.Eq, s.Solve.X);
    EXPECT_NEAR(f.Inflow + f.Outflow, 0, 1e-6 * std::max(1e-3, f.Inflow) + BalanceRounding(eq, s.Solve.X));

    // The estimate bounds the error against a solve with every cell cut in four each way,
    // whether the refinement reached its target or stopped at the node cap: either way it is
    // the error the result reports. The reference of a last pass within the cap fits in
    // 16 × 50000 nodes (at most some 2 s and 250 MB).
    AutoMeshTarget target;
    target.RelativeError = 0.01;
    target.NodeCap = 50000;
    const AutoMeshResult result = SolveOnAutomaticMesh(ws->Rects, target, nullptr);
    ASSERT_TRUE(result.Solved()) << result.Problem;
    // A first mesh past a quarter of the cap is the one pass: no estimate to check.
    if (!result.RelativeErrorOfQ) GTEST_SKIP() << "a single pass within the node cap: no estimate";
    const LevelSolve reference = SolveLevel(ws->Rects, result.Last()->Level + 2);
    const CalculationMeshFigures ref = ComputeMeshFigures(ws->Rects, reference.Solve.Eq, reference.Solve.X);

    const double trueError = std::fabs(result.Figures.TotalHeatFlow() - ref.TotalHeatFlow()) / ref.TotalHeatFlow();
    // Below 1e-6 of the heat flow and 1e-7 of the range or of θsi,min itself both are the
    // solves' own accuracy (1e-7 of the range above), which no estimate bounds: a
    // one-dimensional section is exact on its first mesh, some 1e-8 from its reference.
    // A small heat flow through a section at large temperatures is known no better than its
    // flows' sum can be rounded (BalanceRounding), above 1e-6 of it where it is some 0.01 W/m.
    // θsi,min's estimate is never below kThetaErrorResolution of the boundary temperatures'
    // span, the finest error it claims.
    const double roundingOfQ = BalanceRounding(reference.Solve.Eq.Equations, reference.Solve.X) / ref.TotalHeatFlow();
    EXPECT_GE(std::max(*result.RelativeErrorOfQ, 1e-6 + roundingOfQ), trueError);
    if (result.ErrorOfTheta && ref.ThetaSiMin) {
        EXPECT_GE(std::max(*result.ErrorOfTheta, 1e-7 * std::max(range, std::fabs(ref.ThetaSiMin->Temp))),
                  std::fabs(result.Figures.ThetaSiMin->Temp - ref.ThetaSiMin->Temp));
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
    ASSERT_TRUE(result.ErrorOfTheta);
    EXPECT_LE(*result.ErrorOfTheta, 0.05);  // settled means its estimated error too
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

TEST(AutomaticMeshTest, AChangeFarBelowTheOneBeforeIsTakenAsAQuarterOfIt) {
    const double third = std::cbrt(2.0);  // 2^(1/3): the slowest order
    EXPECT_DOUBLE_EQ(EstimatedErrorOf({0, 1, 1.5}, 1, 1.0 / 3), 0.5);                // order 1 seen: the change itself
    EXPECT_DOUBLE_EQ(EstimatedErrorOf({0, 1, 1.26}, 1, 1.0 / 3), 0.26);              // order 2 seen: order 1 assumed
    EXPECT_DOUBLE_EQ(EstimatedErrorOf({0, 1, 2.5}, 1, 1.0 / 3), 1.5 / (third - 1));  // growing: the slowest order
    EXPECT_DOUBLE_EQ(EstimatedErrorOf({0, 1, 2.5}, 1, 0.1), 1.5 / (std::pow(2, 0.1) - 1));  // a slower corner
    // After a change of sign, what the change before predicts at the slowest order.
    EXPECT_DOUBLE_EQ(EstimatedErrorOf({0, 1, 0.99}, 1, 1.0 / 3), 1 / (third * (third - 1)));
    EXPECT_DOUBLE_EQ(EstimatedErrorOf({0, 1, 0.2}, 1, 1.0 / 3), 1 / (third * (third - 1)));
}

/// The values over passes 0, 1, 2 of a figure whose error is a part falling by a quarter per
/// pass and a part of order slowest.
std::vector<double> TwoParts(double fast, double slow, double slowest) {
    std::vector<double> values;
    for (int n = 0; n < 3; ++n) values.push_back(10 + fast * std::pow(4, -n) + slow * std::pow(2, -slowest * n));
    return values;
}

TEST(AutomaticMeshTest, PartsThatCancelAreSplitIntoTheFastestAndTheSlowest) {
    struct Case {
        double Fast, Slow, Slowest;
    };
    // Parts of opposite sign: the last change far below a quarter of the one before. The
    // estimate is the error left after the last pass, exactly.
    for (const Case& c : {Case{1, -1, 1.0 / 3}, Case{1, -1, 0.1}, Case{-3, 1, 0.05}, Case{2, -1, 0.2}}) {
        const std::vector<double> values = TwoParts(c.Fast, c.Slow, c.Slowest);
        const double last = values[2] - values[1], previous = values[1] - values[0];
        ASSERT_LT(last / previous, 0.25) << c.Fast << " " << c.Slow;
        ASSERT_GT(last / previous, 0) << c.Fast << " " << c.Slow;
        const double remaining = c.Fast / 16 + c.Slow * std::pow(2, -2 * c.Slowest);
        EXPECT_NEAR(EstimatedErrorOf(values, 1, c.Slowest), std::fabs(remaining), 1e-12 * std::fabs(c.Slow))
            << c.Fast << " " << c.Slow;
    }
    // Where a part falls by a quarter alone, the estimate is the change itself (order 1 at most).
    EXPECT_DOUBLE_EQ(EstimatedErrorOf(TwoParts(1, 0, 0.1), 1, 0.1), 0.1875);
}

}  // namespace
}  // namespace korvi::test
