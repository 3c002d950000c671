#include "solver/CalculationMeshEquations.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/headless/ScriptedUiServices.h"
#include "solver/NodeNetwork.h"
#include "solver/SectionCellMesh.h"
#include "support/GeneratedSections.h"
#include "support/SectionBuilder.h"

namespace korvi::test {
namespace {

/// The user's own mesh as a calculation mesh describes the same cells as the user's mesh does,
/// so the double-precision network of the one and the single-precision network of the other
/// must agree face by face, to the rounding of the single precision.
void ExpectTheUserMeshsEquations(const TempField& ws) {
    const NodeNetwork user(SectionCellMesh(ws));
    const PreciseNodeNetwork calculation(CalculationCellMesh(ws.Rects, UserCalculationMesh(ws.Rects, 1)));
    ASSERT_EQ(calculation.Columns(), user.Columns());
    ASSERT_EQ(calculation.Rows(), user.Rows());
    for (int cell = 0; cell < user.Cells(); ++cell) {
        ASSERT_EQ(calculation.IsNode(cell), user.IsNode(cell)) << "cell " << cell;
        if (!user.IsNode(cell)) continue;
        for (int side = 0; side < 4; ++side) {
            SCOPED_TRACE("cell " + std::to_string(cell) + ", side " + std::to_string(side));
            ASSERT_EQ(calculation.Couples(cell, side), user.Couples(cell, side));
            const double g = user.Conductance(cell, side);
            EXPECT_NEAR(calculation.Conductance(cell, side), g, 1e-6 * g);
            const double q = user.FaceSource(cell, side);
            EXPECT_NEAR(calculation.FaceSource(cell, side), q, 1e-6 * std::fabs(q) + 1e-12);
        }
    }
}

TEST(CalculationCellMeshTest, OfTheNotchedSectionOnItsOwnMeshGivesTheUserMeshsEquations) {
    auto ws = NewWorkspace();
    AddNotchedSection(*ws);
    ScriptedUiServices ui;
    ASSERT_EQ(PrepareSweeps(*ws, ui), "");
    ExpectTheUserMeshsEquations(*ws);
}

const GeneratedSectionOptions kOptions = GeneratedSectionOptionsFromEnvironment(1, 12);

class GeneratedCalculationCellMesh : public ::testing::TestWithParam<int> {};

TEST_P(GeneratedCalculationCellMesh, OnTheUserMeshGivesTheUserMeshsEquations) {
    const std::uint32_t seed = kOptions.Seed + static_cast<std::uint32_t>(GetParam());
    auto ws = NewWorkspace();
    const GeneratedSection section = GenerateSection(*ws, seed, 0.5f);
    SCOPED_TRACE(section.Summary() + " (rerun alone: KORVI_SECTION_SEED=" + std::to_string(seed) +
                 " KORVI_SECTION_COUNT=1)");
    ScriptedUiServices ui;
    ASSERT_EQ(PrepareSweeps(*ws, ui), "");
    ExpectTheUserMeshsEquations(*ws);
}

INSTANTIATE_TEST_SUITE_P(Seeded, GeneratedCalculationCellMesh, ::testing::Range(0, kOptions.Count),
                         [](const auto& info) { return "seed" + std::to_string(kOptions.Seed + static_cast<std::uint32_t>(info.param)); });

TEST(CalculationCellMeshTest, SealsTheFaceAcrossASideOfAnotherKindOnly) {
    // A block whose right side is held at 0 °C, beside an insulated block whose left side is
    // internal: the block's right faces carry their condition, the neighbour's left faces pass
    // nothing, so the equations stay symmetric.
    auto ws = NewWorkspace();
    AddRect(*ws, {0, 0, 10, 10, 1, 1, 1, {FirstKindSide(20), SecondKindSide(0), FirstKindSide(0), SecondKindSide(0)}});
    AddRect(*ws, {10, 0, 20, 10, 1, 1, 1, {InternalSide(), SecondKindSide(0), FirstKindSide(5), SecondKindSide(0)}});
    const CalculationMesh mesh = UserCalculationMesh(ws->Rects, 2);
    const PreciseNodeNetwork network(CalculationCellMesh(ws->Rects, mesh));
    for (int row = 0; row < network.Rows(); ++row) {
        const int left = network.Mesh().CellAt(1, row), right = network.Mesh().CellAt(2, row);
        EXPECT_EQ(network.Mesh().Face(left, Right), 4 * 0 + Right);
        EXPECT_EQ(network.Mesh().Face(right, Left), CellMesh::kSealed);
        EXPECT_FALSE(network.Couples(left, Right));
        EXPECT_FALSE(network.Couples(right, Left));
    }
}

}  // namespace
}  // namespace korvi::test
