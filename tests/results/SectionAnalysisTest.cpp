// The analysis value of a solved section against exact answers: sections without a bridge give
// ψ = 0 however they are marked, and a junction gives what a hand calculation from its printed
// parts gives.

#include "results/SectionAnalysis.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "support/SectionBuilder.h"
#include "support/SideFlowBalance.h"

namespace korvi::test {
namespace {

constexpr float kWarm = 20, kCold = -10;
constexpr float kAlphaWarm = 8.7f, kAlphaCold = 23;

/// A layer of a plain wall, heat running across x.
struct WallLayer {
    float Thickness;  // mm
    int Cells;
    float Lambda;
};

/// A plain wall of the given layers from x = 0, 1000 mm high in 10 rows, warm air on the left
/// and cold air on the right, adiabatic top and bottom; every layer in the main section.
/// Returns the wall's one-dimensional U value.
double AddPlainWall(TempField& ws, const std::vector<WallLayer>& layers) {
    float x = 0;
    double resistance = 1.0 / kAlphaWarm + 1.0 / kAlphaCold;
    for (std::size_t i = 0; i < layers.size(); ++i) {
        const WallLayer& l = layers[i];
        const SideCondition left = i == 0 ? ThirdKindSide(kWarm, kAlphaWarm) : InternalSide();
        const SideCondition right = i + 1 == layers.size() ? ThirdKindSide(kCold, kAlphaCold) : InternalSide();
        const int k = AddRect(ws, {x, 0, x + l.Thickness, 1000, l.Cells, 10, l.Lambda,
                                   {left, SecondKindSide(0), right, SecondKindSide(0)}});
        ws.Rects.Item(k).ResistanceFlag = 1;
        x += l.Thickness;
        resistance += l.Thickness * 0.001 / l.Lambda;
    }
    return 1.0 / resistance;
}

void Mark(TempField& ws, int record, int side) {
    ws.Rects.Item(record).HeatFlowFlag[side] = 1;
    ws.Rects.Item(record).LengthFlag[side] = 1;
}

// A wall faced with a 1.5 mm steel sheet: on the sheet's cells 2λ/d is thousands of times α,
// so the flow through its face lives in the last digits of the face temperature.
TEST(SectionAnalysis, APlainWallWithASteelSheetHasNoBridgeAndBalances) {
    auto ws = NewWorkspace();
    const double u = AddPlainWall(*ws, {{20, 2, 0.93f}, {200, 20, 1.74f}, {100, 10, 0.04f}, {1.5f, 1, 50.0f}});
    Mark(*ws, 3, Right);
    ASSERT_EQ(SolveWithResults(*ws), "");
    const SectionAnalysis a = AnalyseSection(*ws, {});
    ASSERT_EQ(a.Transmittance.Transmittance.Refusal, "");
    EXPECT_NEAR(a.Transmittance.Transmittance.U0, u, 1e-12);
    EXPECT_NEAR(a.Transmittance.Transmittance.Psi, 0.0, 1e-4);
    EXPECT_NEAR(a.Transmittance.L2D, u, 1e-4);
    EXPECT_NEAR(a.Summary.In + a.Summary.Out, 0.0, 1e-4 * std::fabs(a.Summary.In));
    EXPECT_NEAR(a.Summary.Out, u * (kWarm - kCold), 1e-3);
}

}  // namespace
}  // namespace korvi::test
