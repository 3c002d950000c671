/*
 * Pins what other code relies on in a TempField: its starting values, array capacities, copy
 * behaviour, palette and the two resets. A copy carries the temperature field but leaves the line
 * matrices behind, and the resets differ in how many display flags they clear. Code that changes a
 * default or a size has to change the matching expectation here.
 */
#include "solver/TempField.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>

namespace korvi {
namespace {

TEST(TempField, StartsWithAnEmptyTableAndTheDefaultEndConditionsAndBounds) {
    const auto ws = std::make_unique<TempField>();
    EXPECT_EQ(ws->Rects.Count, 0);
    EXPECT_EQ(ws->Tolerance, 0.000005f);
    EXPECT_EQ(ws->MaxRepeat, 800000);
    EXPECT_EQ(ws->DirectSolve, 1);
    EXPECT_EQ(ws->ScaleLow, -40.0f);
    EXPECT_EQ(ws->ScaleHigh, 80.0f);
    EXPECT_EQ(ws->Computed, 0);
    for (std::int32_t flag : {ws->ShowColourMap, ws->ShowBoundaryTempCurve, ws->ShowColourScale, ws->ShowPointTemp,
                              ws->ShowHeatFlowCurve, ws->ShowBoundaryLabels, ws->ShowMesh, ws->ShowIsotherms,
                              ws->ChangeMaterialMode}) {
        EXPECT_EQ(flag, 0);
    }
}

TEST(TempField, HoldsEveryArrayAtItsCapacity) {
    const auto ws = std::make_unique<TempField>();
    // The mesh arrays keep one element more than the largest usable mesh needs, 501 for 500
    // columns and 100001 for 100000 nodes, whereas RowMatrix has exactly one entry per node.
    EXPECT_EQ(ws->XX.size(), 501u);
    EXPECT_EQ(ws->TField1.size(), 100001u);
    EXPECT_EQ(ws->BoundaryTemp.size(), 15001u);
    EXPECT_EQ(ws->Coefficient.size(), 15001u);
    EXPECT_EQ(ws->V_InforArray.size(), 10001u);
    EXPECT_EQ(ws->RowMatrix.size(), 100000u);
    EXPECT_EQ(ws->Matrix.size(), 1001u);
    EXPECT_EQ(ws->SideHeatFlow.size(), 2004u);
    EXPECT_EQ(ws->IsothermLevels.size(), 20u);
}

TEST(TempField, ACopyCarriesTheFieldButNotTheLineMatricesOfThePlainSweeps) {
    auto ws = std::make_unique<TempField>();
    ws->TField1[7] = 21.5f;
    // Rows and columns get different values, so an exchange of the two matrices could not pass
    // unnoticed.
    ws->RowMatrix[7] = {1, -2, 1};
    ws->ColumnMatrix[7] = {3, -6, 3};
    const auto copy = std::make_unique<TempField>(*ws);
    EXPECT_EQ(copy->TField1[7], 21.5f);
    EXPECT_EQ(copy->RowMatrix[7], (std::array<float, 3>{0, 0, 0}));
    EXPECT_EQ(copy->ColumnMatrix[7], (std::array<float, 3>{0, 0, 0}));

    // Assigned a workspace, the copy takes its field and keeps its own line matrices.
    copy->RowMatrix[7] = {5, -10, 5};
    ws->TField1[7] = -3.0f;
    *copy = *ws;
    EXPECT_EQ(copy->TField1[7], -3.0f);
    EXPECT_EQ(copy->RowMatrix[7], (std::array<float, 3>{5, -10, 5}));
}

struct PaletteCase {
    int index;
    int red, green, blue;
};

class PaletteTest : public ::testing::TestWithParam<PaletteCase> {};

TEST_P(PaletteTest, RunsFromPurpleThroughBlueCyanGreenAndYellowToRed) {
    const auto ws = std::make_unique<TempField>();
    const PaletteCase& c = GetParam();
    EXPECT_EQ(ws->Palette.at(static_cast<std::size_t>(c.index)), Rgb(c.red, c.green, c.blue));
}

// The cases sit at both ends of each colour run: one of 176 entries, then four of 256, 1200 in
// all. Red falls from 176 at entry 0 to 1 at entry 175 and reaches 0 at entry 176. Later runs
// repeat the colour at their joint, so 431 and 432 are both cyan.
INSTANTIATE_TEST_SUITE_P(Entries, PaletteTest,
                         ::testing::Values(PaletteCase{0, 176, 0, 255}, PaletteCase{175, 1, 0, 255},
                                           PaletteCase{176, 0, 0, 255}, PaletteCase{431, 0, 255, 255},
                                           PaletteCase{432, 0, 255, 255}, PaletteCase{687, 0, 255, 0},
                                           PaletteCase{688, 0, 255, 0}, PaletteCase{943, 255, 255, 0},
                                           PaletteCase{944, 255, 255, 0}, PaletteCase{1199, 255, 0, 0}));

TEST(TempField, PaletteHasRoomForOneEntryBeyondTheLast) {
    const auto ws = std::make_unique<TempField>();
    EXPECT_EQ(ws->Palette.size(), 1201u);
    // Entry 600 lies between cyan and green, where red is 0 but blue is not, and entry 0 has red
    // 176 against blue 255, so reading the wrong byte would fail.
    EXPECT_EQ(RedOf(ws->Palette[600]), 0);  // red in the low byte
    EXPECT_EQ(BlueOf(ws->Palette[0]), 255);
}

TEST(TempField, TransformsDropResultsButKeepLabelsMeshAndMaterialMode) {
    auto ws = std::make_unique<TempField>();
    // Every flag starts at 1, so that those a reset keeps can be told from those it clears.
    ws->Computed = ws->ShowColourMap = ws->ShowBoundaryTempCurve = ws->ShowColourScale = ws->ShowPointTemp =
        ws->ShowHeatFlowCurve = ws->ShowBoundaryLabels = ws->ShowMesh = ws->ShowIsotherms = ws->ChangeMaterialMode = 1;
    ws->ResetAfterTransform();
    EXPECT_EQ(ws->Computed + ws->ShowColourMap + ws->ShowBoundaryTempCurve + ws->ShowColourScale + ws->ShowPointTemp +
                  ws->ShowHeatFlowCurve + ws->ShowIsotherms,
              0);
    EXPECT_EQ(ws->ShowBoundaryLabels, 1);
    EXPECT_EQ(ws->ShowMesh, 1);
    EXPECT_EQ(ws->ChangeMaterialMode, 1);

    // Run on the already transformed workspace, this shows the difference between the resets: an
    // edit also clears the labels and the mesh, but not the material mode.
    ws->ResetAfterEdit();
    EXPECT_EQ(ws->ShowBoundaryLabels, 0);
    EXPECT_EQ(ws->ShowMesh, 0);
    EXPECT_EQ(ws->ChangeMaterialMode, 1);
}

}  // namespace
}  // namespace korvi
