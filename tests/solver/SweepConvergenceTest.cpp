#include <gtest/gtest.h>

#include <cmath>

#include "platform/headless/ScriptedUiServices.h"
#include "support/SectionBuilder.h"

namespace korvi::test {
namespace {

const SideCondition Adiabatic = SecondKindSide(0);
constexpr int kIterationCap = 5000;
constexpr float kSettled = 1e-6f;

class SweepConvergence : public ::testing::Test {
protected:
    void Solve() {
        ASSERT_EQ(PrepareSweeps(*ws, ui), "") << ui.Messages()[0];
        const int iterations = IterateUntilSettled(*ws, ui, kSettled, kIterationCap);
        ASSERT_GT(iterations, 0);
        ASSERT_LT(iterations, kIterationCap);
        ASSERT_TRUE(ui.Messages().empty()) << ui.Messages()[0];
    }
    std::unique_ptr<TempField> ws = NewWorkspace();
    ScriptedUiServices ui;
};

TEST_F(SweepConvergence, SameFirstKindTemperatureOnAllSidesFillsTheRectangle) {
    const SideCondition tb = FirstKindSide(15);
    AddRect(*ws, {0, 0, 100, 80, 5, 4, 1.7f, {tb, tb, tb, tb}});
    Solve();
    for (int c = 0; c < ws->COLUMS; ++c) {
        for (int r = 0; r < ws->ROWS; ++r) EXPECT_NEAR(NodeTemp(*ws, c, r), 15.0f, 1e-4f);
    }
}

TEST_F(SweepConvergence, TwoLayerWallReachesThePiecewiseLinearProfile) {
    // 100 mm of λ 1 and 200 mm of λ 0.5 between 20 °C and 0 °C: 40 W/(m*m) flows through, the
    // interface sits at 16 °C.
    AddRect(*ws, {0, 0, 100, 100, 4, 3, 1, {FirstKindSide(20), Adiabatic, InternalSide(), Adiabatic}});
    AddRect(*ws, {100, 0, 300, 100, 8, 3, 0.5f, {InternalSide(), Adiabatic, FirstKindSide(0), Adiabatic}});
    Solve();
    for (int c = 0; c < ws->COLUMS; ++c) {
        const float x = ws->XX[static_cast<std::size_t>(c)];
        const float exact = x < 100 ? 20 - 0.04f * x : 16 - 0.08f * (x - 100);
        for (int r = 0; r < ws->ROWS; ++r) EXPECT_NEAR(NodeTemp(*ws, c, r), exact, 1e-3f) << "x = " << x;
    }
}

TEST_F(SweepConvergence, NodesInAHoleKeepTheirMarker) {
    // An L of three rectangles; the top-right quarter of the mesh is outside the section.
    const SideCondition warm = ThirdKindSide(20, 8), cold = FirstKindSide(-5);
    AddRect(*ws, {0, 0, 100, 100, 2, 2, 1, {warm, cold, InternalSide(), InternalSide()}});
    AddRect(*ws, {100, 0, 200, 100, 2, 2, 0.2f, {InternalSide(), cold, cold, warm}});
    AddRect(*ws, {0, 100, 100, 200, 2, 2, 0.5f, {warm, InternalSide(), warm, cold}});
    Solve();
    for (int c = 2; c < 4; ++c) {
        for (int r = 0; r < 2; ++r) EXPECT_EQ(NodeTemp(*ws, c, r), -99.9f);
    }
    for (int c = 0; c < 4; ++c) {
        for (int r = 0; r < 4; ++r) {
            if (c >= 2 && r < 2) continue;
            EXPECT_GT(NodeTemp(*ws, c, r), -5.0f);
            EXPECT_LT(NodeTemp(*ws, c, r), 20.0f);
        }
    }
}

// A slab of λ 0.8, 200 mm thick, q = 50 W/(m*m) entering through one side and 10 °C held on
// the opposite one: the profile is linear with slope q/λ, 62.5 K/m, hottest at the flux side.
struct FluxCase {
    const char* name;
    int fluxSide;
};

class SecondKindSlab : public ::testing::TestWithParam<FluxCase> {};

TEST_P(SecondKindSlab, ReachesTheLinearProfileAndBalancesTheResidual) {
    constexpr float q = 50, lambda = 0.8f, tb = 10, thickness = 200;
    const int side = GetParam().fluxSide;
    const int opposite = (side + 2) % 4;
    std::array<SideCondition, 4> sides{Adiabatic, Adiabatic, Adiabatic, Adiabatic};
    sides[static_cast<std::size_t>(side)] = SecondKindSide(q);
    sides[static_cast<std::size_t>(opposite)] = FirstKindSide(tb);
    const bool acrossX = side == Left || side == Right;
    auto ws = NewWorkspace();
    ScriptedUiServices ui;
    AddRect(*ws, acrossX ? RectSpec{0, 0, thickness, 100, 8, 2, lambda, sides}
                         : RectSpec{0, 0, 100, thickness, 2, 8, lambda, sides});
    ASSERT_EQ(PrepareSweeps(*ws, ui), "") << ui.Messages()[0];
    ASSERT_LT(IterateUntilSettled(*ws, ui, kSettled, kIterationCap), kIterationCap);

    const float cell = thickness / 8;  // mm
    double heatOut = 0;                // W/m through the first-kind side
    for (int c = 0; c < ws->COLUMS; ++c) {
        for (int r = 0; r < ws->ROWS; ++r) {
            const float along = acrossX ? ws->XX[static_cast<std::size_t>(c)] : ws->YY[static_cast<std::size_t>(r)];
            const float fromFlux = (side == Left || side == Bottom) ? along : thickness - along;
            const float exact = tb + q / lambda * (thickness - fromFlux) / 1000;
            EXPECT_NEAR(NodeTemp(*ws, c, r), exact, 1e-3f) << "node " << c << ", " << r;
            const bool besideFixedSide = acrossX ? (opposite == Left ? c == 0 : c == ws->COLUMS - 1)
                                                 : (opposite == Top ? r == 0 : r == ws->ROWS - 1);
            // Heat through half a cell to the fixed side, as the residual of the driver counts it.
            if (besideFixedSide) heatOut += (NodeTemp(*ws, c, r) - tb) * (2 * lambda / (cell / 1000)) * 0.05;
        }
    }
    // All the heat brought in, q times the side's length, leaves through the fixed side.
    EXPECT_NEAR(heatOut, q * 0.1, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(Sides, SecondKindSlab,
                         ::testing::Values(FluxCase{"Left", Left}, FluxCase{"Bottom", Bottom}, FluxCase{"Right", Right},
                                           FluxCase{"Top", Top}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace korvi::test
