#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "platform/headless/ScriptedUiServices.h"
#include "solver/FinestCellCheck.h"
#include "support/GeneratedSections.h"
#include "support/QuietCalculation.h"
#include "support/SectionBuilder.h"

namespace korvi::test {
namespace {

// The stacks lie between air at 0 °C before the first layer and air at 20 °C after the last,
// both with α 10 W/(m*m*K); the two sides along the layers pass no heat; 10 mm, 4 cells wide.
constexpr float kColdAir = 0, kWarmAir = 20, kAlpha = 10;
constexpr float kWidth = 10;
constexpr int kWidthCells = 4;

/// A stack of layers across y (each one rectangle, the first at the bottom) or across x (the
/// first on the left), from `start` mm.
class Stack {
public:
    Stack(std::vector<Layer> layers, bool acrossX, float start = 0)
        : layers_(std::move(layers)), acrossX_(acrossX), start_(start) {}

    void Build(TempField& ws) const {
        float from = start_;
        for (std::size_t i = 0; i < layers_.size(); ++i) {
            const Layer& l = layers_[i];
            const float to = static_cast<float>(from + l.Cells * double{l.Cell});
            const SideCondition first = i == 0 ? ThirdKindSide(kColdAir, kAlpha) : InternalSide();
            const SideCondition last = i + 1 == layers_.size() ? ThirdKindSide(kWarmAir, kAlpha) : InternalSide();
            const SideCondition along = SecondKindSide(0);
            if (acrossX_) {
                AddRect(ws, {from, 0, to, kWidth, l.Cells, kWidthCells, l.Lambda, {first, along, last, along}});
            } else {
                AddRect(ws, {0, from, kWidth, to, kWidthCells, l.Cells, l.Lambda, {along, first, along, last}});
            }
            from = to;
        }
    }

    /// The exact temperature at position p across the layers (mm, as the rectangles hold their
    /// edges): the air-to-air flux through the series of resistances, piecewise linear.
    double ExactAt(const TempField& ws, double p) const {
        double total = 2.0 / kAlpha;
        for (std::size_t i = 0; i < layers_.size(); ++i) total += Thickness(ws, static_cast<int>(i)) / layers_[i].Lambda;
        const double q = (kWarmAir - kColdAir) / total;
        double resistance = 1.0 / kAlpha;
        for (std::size_t i = 0; i < layers_.size(); ++i) {
            const RectItem& r = ws.Rects.Item(static_cast<int>(i));
            const double lo = acrossX_ ? r.X1 : r.Y1, hi = acrossX_ ? r.X2 : r.Y2;
            if (p <= hi || i + 1 == layers_.size()) return kColdAir + q * (resistance + (p - lo) * 0.001 / layers_[i].Lambda);
            resistance += Thickness(ws, static_cast<int>(i)) / layers_[i].Lambda;
        }
        return kColdAir;
    }

    /// The largest distance of any node's temperature from the exact profile, K.
    double LargestError(const TempField& ws) const {
        double largest = 0;
        for (int col = 0; col < ws.COLUMS; ++col) {
            for (int row = 0; row < ws.ROWS; ++row) {
                const double p = acrossX_ ? ws.XX[static_cast<std::size_t>(col)] : ws.YY[static_cast<std::size_t>(row)];
                largest = std::max(largest, std::fabs(NodeTemp(ws, col, row) - ExactAt(ws, NodeCentre(ws, p))));
            }
        }
        return largest;
    }

private:
    double Thickness(const TempField& ws, int i) const {
        const RectItem& r = ws.Rects.Item(i);
        return (acrossX_ ? double{r.X2} - r.X1 : double{r.Y2} - r.Y1) * 0.001;
    }
    /// The exact centre of the cell whose stored mesh line is at p: the mesh line carries the
    /// rounding of single precision, the node stands for the exact centre.
    double NodeCentre(const TempField& ws, double p) const {
        for (int i = 0; i < static_cast<int>(layers_.size()); ++i) {
            const RectItem& r = ws.Rects.Item(i);
            const double lo = acrossX_ ? r.X1 : r.Y1, hi = acrossX_ ? r.X2 : r.Y2;
            if (p < lo || p > hi) continue;
            const double cell = (hi - lo) / layers_[static_cast<std::size_t>(i)].Cells;
            return lo + (std::floor((p - lo) / cell) + 0.5) * cell;
        }
        return p;
    }

    std::vector<Layer> layers_;
    bool acrossX_;
    float start_;
};

/// Solves a stack by one path; returns the largest error, checking that the direct path ended
/// converged without a warning and that the plain iteration, where it stalls at the cap, says so.
double SolveStack(const Stack& stack, bool direct, BoundaryFlows* flows = nullptr) {
    auto ws = NewWorkspace();
    stack.Build(*ws);
    ws->DirectSolve = direct ? 1 : 0;
    ScriptedUiServices ui;
    EXPECT_EQ(CalculateQuietly(*ws, ui), 1);
    const std::vector<std::string>& messages = ui.Messages();
    EXPECT_FALSE(messages.empty());
    if (!messages.empty()) EXPECT_EQ(messages.front(), "Repeat = " + std::to_string(ws->Repeat));
    EXPECT_EQ(messages.size(), ws->StoppedAtCap ? 2u : 1u);
    if (direct) EXPECT_FALSE(ws->StoppedAtCap);
    if (flows) *flows = BoundaryHeatFlows(*ws, ws->TField1.data());
    return stack.LargestError(*ws);
}

// A 1 mm sheet of 20 cells and a 1.5 mm layer of 30 between thicker ones, all λ 1: the wall of
// 0.24 m²K/W carries 83.33 W/m², T = 83.33·(0.1 + s/1000) °C at s mm from the cold side.
const std::vector<Layer> kFourLayers{{16, 0.25f, 1}, {20, 0.05f, 1}, {30, 0.05f, 1}, {67, 0.5f, 1}};

struct StackCase {
    const char* name;
    bool acrossX;
    bool direct;
    double error;    // K at any node
    double balance;  // of the heat entering
};

// The direct path holds the profile to 1e-4 K. The plain single-precision iteration stalls
// where rounding swallows its updates: on these 0.05 mm cells about 0.02 K from the profile,
// with the tolerance out of its reach; before lines were searched by nearness it ended 4.6 K
// off with 1.17 W/m entering and 0.39 W/m leaving.
class FourLayerStackTest : public ::testing::TestWithParam<StackCase> {};

TEST_P(FourLayerStackTest, GivesTheLinearProfileWithBalancedFlows) {
    const Stack stack(kFourLayers, GetParam().acrossX);
    BoundaryFlows flows;
    EXPECT_LT(SolveStack(stack, GetParam().direct, &flows), GetParam().error);
    EXPECT_NEAR(flows.In, 83.333 * kWidth * 0.001, GetParam().balance * flows.In);  // W/m through the 10 mm strip
    EXPECT_NEAR(flows.In + flows.Out, 0.0, GetParam().balance * flows.In);
}

INSTANTIATE_TEST_SUITE_P(BothPaths, FourLayerStackTest,
                         ::testing::Values(StackCase{"AcrossYDirect", false, true, 1e-4, 1e-5},
                                           StackCase{"AcrossYPlain", false, false, 0.05, 0.01},
                                           StackCase{"AcrossXDirect", true, true, 1e-4, 1e-5},
                                           StackCase{"AcrossXPlain", true, false, 0.05, 0.01}),
                         [](const auto& info) { return std::string(info.param.name); });

class StackAtTheFinestCellTest : public ::testing::TestWithParam<bool> {};

TEST_P(StackAtTheFinestCellTest, GivesTheLinearProfile) {
    // Cells of the limit itself next to aluminium and insulation, near the origin and near the
    // far end of the coordinate range, where single precision is coarsest.
    const std::vector<Layer> layers{{5, 2.0f, 0.5f}, {25, kFinestCell, 230}, {25, kFinestCell, 1}, {10, 1.0f, 0.04f}};
    for (const float start : {0.0f, 99950.0f, -99990.0f}) {
        SCOPED_TRACE(start);
        EXPECT_LT(SolveStack(Stack(layers, GetParam(), start), true), 1e-4);
    }
}

INSTANTIATE_TEST_SUITE_P(BothDirections, StackAtTheFinestCellTest, ::testing::Bool(),
                         [](const auto& info) { return std::string(info.param ? "AcrossX" : "AcrossY"); });

const GeneratedSectionOptions kStackOptions = GeneratedSectionOptionsFromEnvironment(1, 40);

class GeneratedStackTest : public ::testing::TestWithParam<int> {};

TEST_P(GeneratedStackTest, ReproducesThePiecewiseLinearProfileAcrossXAndY) {
    const std::uint32_t seed = kStackOptions.Seed + static_cast<std::uint32_t>(GetParam());
    const std::vector<Layer> layers = GenerateLayers(seed, kFinestCell);
    for (const bool acrossX : {false, true}) {
        SCOPED_TRACE(std::string("stack seed ") + std::to_string(seed) + (acrossX ? " across x" : " across y"));
        EXPECT_LT(SolveStack(Stack(layers, acrossX), true), 1e-4);
    }
}

INSTANTIATE_TEST_SUITE_P(Seeded, GeneratedStackTest, ::testing::Range(0, kStackOptions.Count),
                         [](const auto& info) { return "seed" + std::to_string(kStackOptions.Seed + static_cast<std::uint32_t>(info.param)); });

}  // namespace
}  // namespace korvi::test
