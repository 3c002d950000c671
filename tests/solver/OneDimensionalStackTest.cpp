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

/// Solves a stack by one path to a tolerance of 1e-8 W/(m*m); returns the largest error,
/// checking that the calculation ended converged with no message but its count. At the default
/// 5e-6 the plain iteration passes its test on these stacks while the slow mode it leaves is
/// still millikelvins large (2.9 mK on the four-layer stack);
/// at 1e-8 it needs up to some 73000 counts on the stacks at the finest cell.
double SolveStack(const Stack& stack, bool direct, BoundaryFlows* flows = nullptr) {
    auto ws = NewWorkspace();
    stack.Build(*ws);
    ws->DirectSolve = direct ? 1 : 0;
    ws->Tolerance = 1e-8f;
    ws->MaxRepeat = 100000;
    ScriptedUiServices ui;
    EXPECT_EQ(CalculateQuietly(*ws, ui), 1);
    EXPECT_EQ(ws->StoppedAtCap, 0);
    EXPECT_EQ(ui.Messages(), std::vector<std::string>{"Repeat = " + std::to_string(ws->Repeat)});
    if (flows) *flows = BoundaryHeatFlows(*ws, ws->TField1.data());
    return stack.LargestError(*ws);
}

// A 1 mm sheet of 20 cells and a 1.5 mm layer of 30 between thicker ones, all λ 1: the wall of
// 0.24 m²K/W carries 83.33 W/m², T = 83.33·(0.1 + s/1000) °C at s mm from the cold side.
const std::vector<Layer> kFourLayers{{16, 0.25f, 1}, {20, 0.05f, 1}, {30, 0.05f, 1}, {67, 0.5f, 1}};

/// A stack across x or not, solved by the direct path or not.
struct Way {
    bool acrossX;
    bool direct;
};

std::string WayName(const ::testing::TestParamInfo<Way>& info) {
    return std::string(info.param.acrossX ? "AcrossX" : "AcrossY") + (info.param.direct ? "Direct" : "Plain");
}

const auto kEveryWay = ::testing::Values(Way{false, true}, Way{false, false}, Way{true, true}, Way{true, false});

// Both paths hold the profile to 1e-4 K. Before lines were searched by nearness both ended
// 4.6 K off with 1.17 W/m entering and 0.39 W/m leaving; before the plain iteration swept in
// double precision it stalled about 0.02 K from the profile, with the tolerance out of reach.
class FourLayerStackTest : public ::testing::TestWithParam<Way> {};

TEST_P(FourLayerStackTest, GivesTheLinearProfileWithBalancedFlows) {
    const Stack stack(kFourLayers, GetParam().acrossX);
    BoundaryFlows flows;
    EXPECT_LT(SolveStack(stack, GetParam().direct, &flows), 1e-4);
    EXPECT_NEAR(flows.In, 83.333 * kWidth * 0.001, 1e-5 * flows.In);  // W/m through the 10 mm strip
    EXPECT_NEAR(flows.In + flows.Out, 0.0, 1e-5 * flows.In);
}

INSTANTIATE_TEST_SUITE_P(BothPaths, FourLayerStackTest, kEveryWay, WayName);

class StackAtTheFinestCellTest : public ::testing::TestWithParam<Way> {};

TEST_P(StackAtTheFinestCellTest, GivesTheLinearProfileWithBalancedFlows) {
    // Cells of the limit itself next to aluminium and insulation, near the origin and near the
    // far end of the coordinate range, where single-precision coordinates are coarsest.
    const std::vector<Layer> layers{{5, 2.0f, 0.5f}, {25, kFinestCell, 230}, {25, kFinestCell, 1}, {10, 1.0f, 0.04f}};
    for (const float start : {0.0f, 99950.0f, -99990.0f}) {
        SCOPED_TRACE(start);
        BoundaryFlows flows;
        EXPECT_LT(SolveStack(Stack(layers, GetParam().acrossX, start), GetParam().direct, &flows), 1e-4);
        EXPECT_GT(flows.In, 0.0);
        EXPECT_NEAR(flows.In + flows.Out, 0.0, 1e-5 * flows.In);
    }
}

INSTANTIATE_TEST_SUITE_P(BothDirectionsAndPaths, StackAtTheFinestCellTest, kEveryWay, WayName);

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
