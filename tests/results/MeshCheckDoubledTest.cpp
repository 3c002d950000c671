/*
 * Checks that doubling a section's mesh gives the same answer by either route: in the workspace,
 * or on a calculation mesh built from the record table. Sections are loaded from files and solved
 * through SolveCopy; CheckMesh then compares the section with its doubled mesh, and Passes judges
 * the change.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "results/AutomaticMesh.h"
#include "results/HeatFlowSummary.h"
#include "results/MeshCheck.h"
#include "results/SolveCopy.h"
#include "results/SurfaceFactor.h"
#include "support/SectionBuilder.h"

namespace korvi::test {
namespace {

/// A section loaded from a file and solved as the compute command solves it.
SolvedCopy SolvedSection(const std::string& path) {
    auto ws = NewWorkspace();
    EXPECT_EQ(LoadSection(path, *ws), "");
    // The empty function leaves the copy as it was loaded; callers that want another mesh change
    // the records there, before the solve.
    return SolveCopy(*ws, [](TempField&) {});
}

TEST(MeshCheckDoubled, TheUserMeshOnTheCalculationMeshsWorkspaceIsTheWorkspacesSolve) {
    // The wall corner's doubled mesh fits the workspace: solved both ways it gives one field.
    const SolvedCopy section = SolvedSection(std::string(KORVI_EXAMPLES_DIR) + "/wall-corner.kvd");
    ASSERT_TRUE(section.Computed()) << section.Problem;
    // Only the copy is doubled. The section keeps its own cell counts, because UserCalculationMesh
    // below applies the factor 2 to them itself.
    const SolvedCopy doubled = SolveCopy(*section.Workspace, [](TempField& c) {
        for (int k = 0; k < c.Rects.Count; ++k) {
            c.Rects.Item(k).NX *= 2;
            c.Rects.Item(k).NY *= 2;
        }
    });
    ASSERT_TRUE(doubled.Computed()) << doubled.Problem;
    const HeatFlowSummary summary = ComputeHeatFlowSummary(*doubled.Workspace);
    const std::optional<SurfaceFactor> surface = InnerSurfaceFactor(*doubled.Workspace, 20, -10);
    ASSERT_TRUE(surface);

    const Rect& table = section.Workspace->Rects;
    const CalculationMesh mesh = UserCalculationMesh(table, 2);
    // Equal columns and rows come first: the figures are comparable this closely only on the same
    // mesh.
    EXPECT_EQ(mesh.Columns(), doubled.Workspace->COLUMS);
    EXPECT_EQ(mesh.Rows(), doubled.Workspace->ROWS);
    const MeshSolve solve = SolveCalculationMesh(table, mesh, {});
    ASSERT_EQ(solve.Problem, "");
    const CalculationMeshFigures figures = ComputeMeshFigures(table, solve.Eq, solve.X);
    // In is negative for entering heat, hence the minus sign.
    EXPECT_NEAR(figures.TotalHeatFlow(), -summary.In, 1e-5 * figures.TotalHeatFlow());
    ASSERT_TRUE(figures.ThetaSiMin);
    EXPECT_NEAR(figures.ThetaSiMin->Temp, surface->Lowest.Value, 1e-3);
}

TEST(MeshCheckDoubled, ADoubledMeshPastTheWorkspaceIsSolvedOnTheCalculationMesh) {
    // 400 columns doubled are 800: past the workspace's 500.
    SolvedCopy section = SolvedSection(std::string(KORVI_BENCH_SECTIONS_DIR) + "/masonry-slab-100k.kvd");
    ASSERT_TRUE(section.Computed()) << section.Problem;
    const MeshCheck check = CheckMesh(*section.Workspace, nullptr);
    EXPECT_EQ(check.Problem, "");
    // OnCalculationMesh holds the reason for leaving the workspace, here the number of columns.
    EXPECT_NE(check.OnCalculationMesh.find("columns"), std::string::npos) << check.OnCalculationMesh;
    EXPECT_TRUE(check.Passes());
    EXPECT_LT(std::fabs(check.RelativeChangeOfTotalQ), 1e-4);
    ASSERT_TRUE(check.ChangeOfTheta());
    EXPECT_LT(std::fabs(*check.ChangeOfTheta()), 0.01);
}

TEST(MeshCheckDoubled, TheVerdictFollowsTheTotalHeatFlow) {
    MeshCheck check;
    check.RelativeChangeOfTotalQ = 0.0099;
    check.RelativeChangeOfQ = 0.5;  // the marked sides alone do not decide
    EXPECT_TRUE(check.Passes());
    // The limit is 1 % of either sign and is itself excluded: 0.0099 passes, −0.01 does not.
    check.RelativeChangeOfTotalQ = -0.01;
    EXPECT_FALSE(check.Passes());
}

}  // namespace
}  // namespace korvi::test
