// The analysis value of a solved section against exact answers: sections without a bridge give
// ψ = 0 however they are marked, and a junction gives what a hand calculation from its printed
// parts gives.

#include "results/SectionAnalysis.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "model/BoundaryKind.h"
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

namespace korvi::test {
namespace {

/// Clears every side's 热流 and 长度 marks.
void ClearMarks(TempField& ws) {
    for (int k = 0; k < ws.Rects.Count; ++k)
        for (int side = Left; side <= Top; ++side) ws.Rects.Item(k).HeatFlowFlag[side] = ws.Rects.Item(k).LengthFlag[side] = 0;
}

// A plane wall has no bridge in either dimension system: marked on the cold face, the warm face
// or both, ψ comes out 0 (what remains is the field's rounding).
TEST(SectionAnalysis, APlaneWallHasNoBridgeHoweverItIsMarked) {
    struct Marking {
        const char* name;
        bool warm, cold;
    };
    for (const Marking m : {Marking{"cold face", false, true}, Marking{"warm face", true, false}, Marking{"both", true, true}}) {
        auto ws = NewWorkspace();
        const double u = AddPlainWall(*ws, {{20, 2, 0.93f}, {200, 20, 1.74f}, {100, 10, 0.04f}});
        if (m.warm) Mark(*ws, 0, Left);
        if (m.cold) Mark(*ws, 2, Right);
        ASSERT_EQ(SolveWithResults(*ws), "");
        const LinearTransmittance t = ComputeLinearTransmittance(*ws);
        ASSERT_EQ(t.Refusal, "") << m.name;
        ASSERT_EQ(t.Groups.size(), (m.warm && m.cold) ? 2u : 1u) << m.name;
        for (const DimensionGroup& g : t.Groups) {
            EXPECT_NEAR(g.Psi, 0.0, 1e-5) << m.name << " " << DimensionsName(g.Kind);
            EXPECT_NEAR(g.L2D, u, 1e-5) << m.name;
        }
        EXPECT_EQ(t.Groups.front().Kind, m.cold ? Dimensions::Outer : Dimensions::Inner) << m.name;
        ASSERT_EQ(t.Elements.size(), 1u);
        EXPECT_NEAR(t.Elements[0].U, u, 1e-12);
        EXPECT_NEAR(t.U0, u, 1e-12);
    }
}

// The wall corner marked on its warm faces gives ψ in inner dimensions, on its cold faces in
// outer dimensions; the same heat passes both, so they differ by U·(Le − Li).
TEST(SectionAnalysis, TheWallCornerInInnerAndOuterDimensionsDiffersByUTimesTheLengths) {
    auto ws = NewWorkspace();
    ASSERT_EQ(LoadSection(std::string(KORVI_EXAMPLES_DIR) + "/wall-corner.kvd", *ws), "");
    ClearMarks(*ws);
    for (const auto& [k, side] : {std::pair{0, Left}, {0, Bottom}, {1, Left}, {2, Bottom}, {4, Right}, {5, Top}})
        Mark(*ws, k, side);
    ASSERT_EQ(SolveWithResults(*ws), "");
    const LinearTransmittance t = ComputeLinearTransmittance(*ws);
    ASSERT_EQ(t.Refusal, "");
    ASSERT_EQ(t.Groups.size(), 2u);
    const DimensionGroup& outer = t.Groups[0];
    const DimensionGroup& inner = t.Groups[1];
    ASSERT_EQ(outer.Kind, Dimensions::Outer);
    ASSERT_EQ(inner.Kind, Dimensions::Inner);
    EXPECT_NEAR(outer.L, 2.4, 1e-9);
    EXPECT_NEAR(inner.L, 1.6, 1e-9);
    // The wall's U by hand: 100 mm of λ 0.04 and 300 mm of λ 0.25 between α 23 and 8.7.
    const double u = 1.0 / (1.0 / 23 + 0.1 / 0.04 + 0.3 / 0.25 + 1.0 / 8.7);
    ASSERT_EQ(t.Elements.size(), 1u);
    EXPECT_NEAR(t.Elements[0].U, u, 1e-6);
    EXPECT_NEAR(inner.Phi, outer.Phi, 1e-4 * outer.Phi);
    EXPECT_NEAR(inner.Psi - outer.Psi, t.Elements[0].U * (outer.L - inner.L), 1e-4);
    EXPECT_GT(inner.Psi, 0.1);  // a corner in inner dimensions loses more than its walls
    EXPECT_LT(outer.Psi, 0.0);  // and less in outer dimensions
}

/// A wall whose outer insulation steps from 120 mm (y 0..1000) to 40 mm (y 1000..2000): five
/// rectangles, the step's face in the cold air. Heat runs across; the outer faces and the
/// step's face are marked 热流, the outer faces also 长度. Returns the two legs' U by hand.
std::pair<double, double> AddInsulationStep(TempField& ws) {
    const SideCondition warm = ThirdKindSide(kWarm, kAlphaWarm), cold = ThirdKindSide(kCold, kAlphaCold);
    const SideCondition adiabatic = SecondKindSide(0), inside = InternalSide();
    const int lowConcrete = AddRect(ws, {0, 0, 200, 1000, 20, 50, 1.74f, {warm, adiabatic, inside, inside}});
    const int lowInner = AddRect(ws, {200, 0, 240, 1000, 4, 50, 0.04f, {inside, adiabatic, inside, inside}});
    const int lowOuter = AddRect(ws, {240, 0, 320, 1000, 8, 50, 0.04f, {inside, adiabatic, cold, cold}});
    const int highConcrete = AddRect(ws, {0, 1000, 200, 2000, 20, 50, 1.74f, {warm, inside, inside, adiabatic}});
    const int highInsulation = AddRect(ws, {200, 1000, 240, 2000, 4, 50, 0.04f, {inside, inside, cold, adiabatic}});
    for (int k : {lowConcrete, lowInner, lowOuter, highConcrete, highInsulation}) ws.Rects.Item(k).ResistanceFlag = 1;
    Mark(ws, lowOuter, Right);
    Mark(ws, highInsulation, Right);
    ws.Rects.Item(lowOuter).HeatFlowFlag[Top] = 1;
    const double surfaces = 1.0 / kAlphaWarm + 1.0 / kAlphaCold;
    return {1.0 / (surfaces + 0.2 / 1.74 + 0.12 / 0.04), 1.0 / (surfaces + 0.2 / 1.74 + 0.04 / 0.04)};
}

TEST(SectionAnalysis, AStepInTheInsulationSubtractsEachLegWithItsOwnU) {
    auto ws = NewWorkspace();
    const auto [thick, thin] = AddInsulationStep(*ws);
    ASSERT_EQ(SolveWithResults(*ws), "");
    const LinearTransmittance t = ComputeLinearTransmittance(*ws);
    ASSERT_EQ(t.Refusal, "");
    ASSERT_EQ(t.Elements.size(), 2u);
    EXPECT_EQ(t.Elements[0].Records, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(t.Elements[1].Records, (std::vector<int>{3, 4}));
    EXPECT_NEAR(t.Elements[0].U, thick, 1e-6);
    EXPECT_NEAR(t.Elements[1].U, thin, 1e-6);
    ASSERT_EQ(t.Groups.size(), 1u);
    const DimensionGroup& g = t.Groups[0];
    EXPECT_NEAR(g.ElementLengths[0], 1.0, 1e-9);
    EXPECT_NEAR(g.ElementLengths[1], 1.0, 1e-9);
    // By hand from the printed L2D.
    EXPECT_NEAR(g.Psi, g.L2D - thick * 1.0 - thin * 1.0, 1e-6);  // the hand U takes λ as written, the section as stored (float)
    EXPECT_NEAR(t.Psi, g.Psi, 0);
    EXPECT_GT(g.Psi, 0.0);
    EXPECT_LT(g.Psi, 0.05);

    // Described by hand as the rule finds them, the elements give the same ψ.
    const std::vector<ElementDescription> described{{{0, 1, 2}, true, {{2, Right}, {2, Top}}}, {{3, 4}, std::nullopt, {{4, Right}}}};
    const LinearTransmittance d = ComputeLinearTransmittance(*ws, &described);
    ASSERT_EQ(d.Refusal, "");
    EXPECT_TRUE(d.DescribedElements);
    EXPECT_DOUBLE_EQ(d.Psi, t.Psi);
}

TEST(SectionAnalysis, ADescriptionThatDoesNotFitTheMarksIsRefused) {
    auto ws = NewWorkspace();
    AddInsulationStep(*ws);
    ASSERT_EQ(SolveWithResults(*ws), "");
    struct Case {
        std::vector<ElementDescription> elements;
        const char* contains;
    };
    const std::vector<Case> cases{
        {{{{0, 1, 2}, true, {{2, Right}, {2, Top}}}}, "rectangle 4 right is marked 热流 but no element lists it"},
        {{{{0, 1, 2}, true, {{2, Right}, {2, Top}, {4, Right}}}, {{3, 4}, true, {{4, Right}}}}, "listed by elements 1 and 2"},
        {{{{0, 1, 2}, true, {{2, Right}, {2, Top}, {4, Right}, {0, Left}}}}, "rectangle 0 left is not a side marked 热流"},
        {{{{}, true, {{2, Right}, {2, Top}, {4, Right}}}}, "element 1: it lists no rectangle"},
        {{{{0, 7}, true, {{2, Right}, {2, Top}, {4, Right}}}}, "rectangle 7 is not a rectangle of the section"},
    };
    for (const Case& c : cases) {
        const LinearTransmittance t = ComputeLinearTransmittance(*ws, &c.elements);
        EXPECT_NE(t.Refusal.find(c.contains), std::string::npos) << c.contains << " / " << t.Refusal;
    }
}

}  // namespace
}  // namespace korvi::test

namespace korvi::test {
namespace {

// The metal profile marked on its aluminium cover: through the metal faces the flow lives in
// the last digits of the face temperatures, and a face rounded to float first made doubling
// the mesh look like a change of +1.8 %. Formed in double, the two meshes differ by 0.11 %.
TEST(SectionAnalysis, TheMeshCheckThroughAnAluminiumFaceSeesTheTrueChange) {
    auto ws = NewWorkspace();
    ASSERT_EQ(LoadSection(std::string(KORVI_BENCH_SECTIONS_DIR) + "/metal-profile.kvd", *ws), "");
    for (int k : {4, 9, 14, 19, 24, 29}) ws->Rects.Item(k).ResistanceFlag = 1;
    for (int k = 25; k <= 29; ++k) Mark(*ws, k, Top);
    ws->Rects.Item(4).LengthFlag[Bottom] = 1;
    ASSERT_EQ(SolveWithResults(*ws), "");
    AnalysisOptions options;
    options.MeshCheck = true;
    const TransmittanceAnalysis a = AnalyseTransmittance(*ws, options);
    ASSERT_EQ(a.Transmittance.Refusal, "");
    ASSERT_TRUE(a.Mesh.has_value());
    ASSERT_EQ(a.Mesh->Problem, "");
    EXPECT_NEAR(a.Mesh->RelativeChangeOfQ, 0.0011, 0.0002);
    EXPECT_TRUE(a.Mesh->Passes());
    EXPECT_EQ(a.Transmittance.Groups.front().Kind, Dimensions::Inner);  // the cover faces the warm air
}

}  // namespace
}  // namespace korvi::test
