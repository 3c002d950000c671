/*
 * Runs real calculations and then asks CheckStoredResult whether the workspace still holds a
 * result that belongs to its table. The cases cover an untouched result, one stopped early by the
 * iteration cap, a table edited after the solve, and a table that was never solved. Usable() and
 * StoppedAtCap are separate answers: a field that stopped early is flagged but remains usable.
 */
#include "solver/StoredResultCheck.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/headless/ScriptedUiServices.h"
#include "solver/FinestCellCheck.h"
#include "support/GeneratedSections.h"
#include "support/QuietCalculation.h"
#include "support/SectionBuilder.h"

namespace korvi::test {
namespace {

// The workspace comes back even when the calculation fails, because EXPECT_EQ records the failure
// without leaving the function.
std::unique_ptr<TempField> SolvedNotchedSection(int direct = 1, int maxRepeat = 800000) {
    auto ws = NewWorkspace();
    AddNotchedSection(*ws);
    ws->DirectSolve = direct;
    ws->MaxRepeat = maxRepeat;
    ScriptedUiServices ui;
    EXPECT_EQ(CalculateQuietly(*ws, ui), 1);
    return ws;
}

TEST(StoredResultCheck, PassesAResultAsTheCalculationLeavesItAndChangesNothing) {
    const auto ws = SolvedNotchedSection();
    // The check receives the live workspace, so a copy taken beforehand is what shows that nothing
    // was altered.
    const auto before = std::make_unique<TempField>(*ws);
    const StoredResultCheck check = CheckStoredResult(*ws);
    EXPECT_TRUE(check.Usable()) << check.Problem;
    EXPECT_FALSE(check.StoppedAtCap);
    EXPECT_EQ(ws->COLUMS, before->COLUMS);
    EXPECT_EQ(ws->BoundaryTemp, before->BoundaryTemp);
    EXPECT_EQ(ws->Residual, before->Residual);
}

TEST(StoredResultCheck, PassesTheSingleFieldOfEveryGeneratedSectionAtTheDefaultTolerance) {
    // Rounding a converged field to single precision moves residuals far above the default
    // tolerance (up to 2e-3 W/(m*m) over these sections): the test allows for it.
    for (std::uint32_t seed = 1; seed <= 60; ++seed) {
        // GenerateSection adds to the table it is given, so each seed needs a workspace of its
        // own.
        auto ws = NewWorkspace();
        const GeneratedSection section = GenerateSection(*ws, seed, kFinestCell);
        ScriptedUiServices ui;
        ASSERT_EQ(CalculateQuietly(*ws, ui), 1) << section.Summary();
        ASSERT_EQ(ws->StoppedAtCap, 0);
        const StoredResultCheck check = CheckStoredResult(*ws);
        EXPECT_TRUE(check.Usable()) << section.Summary() << check.Problem;
        EXPECT_FALSE(check.StoppedAtCap) << section.Summary() << " residual " << check.LargestResidual;
    }
}

TEST(StoredResultCheck, FindsAFieldThatStoppedAtTheCap) {
    // Twenty iterations without the direct solve are too few to settle, yet the calculation still
    // returns 1, as the helper expects.
    const auto ws = SolvedNotchedSection(0, 20);
    ASSERT_EQ(ws->StoppedAtCap, 1);
    const StoredResultCheck check = CheckStoredResult(*ws);
    EXPECT_TRUE(check.Usable()) << check.Problem;
    EXPECT_TRUE(check.StoppedAtCap);
    EXPECT_GT(check.LargestResidual, 1e-3);
    // A result of 0 from rfind with start 0 means "begins with"; the residual printed after the
    // prefix is left open.
    EXPECT_EQ(check.CapWarning().rfind("保存的温度场未达到计算结束条件：最大热流残差 ", 0), 0u);
}

TEST(StoredResultCheck, RefusesAResultWhoseTableGainedARectangleOnTheSameMeshLines) {
    // The notch filled after the calculation, its neighbours' sides made internal: every
    // check passes and the mesh is the same, but the notch's nodes hold no temperature.
    const auto ws = SolvedNotchedSection();
    // These two sides bordered the notch. The added rectangle faces them with its left and bottom
    // sides, and its 8 by 5 cells repeat the neighbours' division, so no mesh line moves.
    ws->Rects.Item(1).Kind[Right] = Internal;
    ws->Rects.Item(2).Kind[Top] = Internal;
    AddRect(*ws, {100, 100, 300, 200, 8, 5, 0.5f, {InternalSide(), InternalSide(), ThirdKindSide(-10, 23), FirstKindSide(0)}});
    const StoredResultCheck check = CheckStoredResult(*ws);
    EXPECT_EQ(check.Problem.rfind("保存的温度场与矩形表不符：节点 (", 0), 0u) << check.Problem;
    EXPECT_NE(check.Problem.find("在矩形内却没有温度"), std::string::npos);
}

TEST(StoredResultCheck, RefusesAWorkspaceWithoutAResult) {
    auto ws = NewWorkspace();
    AddNotchedSection(*ws);
    EXPECT_FALSE(CheckStoredResult(*ws).Usable());
}

}  // namespace
}  // namespace korvi::test
