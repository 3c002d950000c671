/*
 * Tests the solver's calculation mesh from its axes up to its equations. Graded axes are checked
 * for kept lines, bounded cell sizes and exact subdivision, and the points that need fine cells
 * are looked up on an L-shaped section. A notched section is then meshed, refined and assembled,
 * and the tests walk its cells and matrix rows. Each test builds its own workspace or axis, so
 * they share no state and can run in any order.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "solver/CalculationMesh.h"
#include "solver/CalculationMeshEquations.h"
#include "solver/MeshFeaturePoints.h"
#include "support/SectionBuilder.h"

namespace korvi::test {
namespace {

TEST(GradedAxisTest, KeepsEveryLineAndGrowsAwayFromAFeatureByTheFactor) {
    const MeshAxis axis = GradedAxis({0, 100, 400}, {{100, 0.5}}, 1.5, 40);
    EXPECT_GE(axis.EdgeIndex(0), 0);
    EXPECT_GE(axis.EdgeIndex(100), 0);
    EXPECT_GE(axis.EdgeIndex(400), 0);
    // Each cell is within the size function, so the finest one lies between the feature's size
    // and one step of growth above it.
    EXPECT_GE(axis.Finest(), 0.5);
    // The upper bound is one growth step above the feature size: 0.5 * 1.5 = 0.75.
    EXPECT_LE(axis.Finest(), 0.75);
    EXPECT_LE(axis.Coarsest(), 40.0);
    for (int i = 0; i + 1 < axis.Cells(); ++i) {
        const double ratio = axis.Width(i + 1) / axis.Width(i);
        // Taking the larger of the ratio and its inverse catches growth and shrinkage alike:
        // widths 1 then 1.6 and 1.6 then 1 both give 1.6. The limit leaves a tenth of slack above
        // the factor 1.5.
        EXPECT_LT(std::max(ratio, 1 / ratio), 1.65) << "cell " << i;
    }
}

TEST(GradedAxisTest, SubdividingHalvesEveryCellAndKeepsTheEdges) {
    const MeshAxis axis = GradedAxis({0, 30, 31}, {{30, 0.2}}, 1.4, 10);
    const MeshAxis fine = axis.Subdivided(2);
    // Asserted rather than expected, because the loop below indexes the fine axis by twice the
    // coarse index.
    ASSERT_EQ(fine.Cells(), 2 * axis.Cells());
    for (int i = 0; i < axis.Cells(); ++i) {
        EXPECT_EQ(fine.Edges[2 * static_cast<std::size_t>(i)], axis.Edges[static_cast<std::size_t>(i)]);
        EXPECT_NEAR(fine.Width(2 * i), 0.5 * axis.Width(i), 1e-12);
    }
}

TEST(SingularPointsTest, AreTheReEntrantCornerAndTheChangesOfBoundaryCondition) {
    // An L: a re-entrant corner at (100, 100); along the left of the outline the cold air
    // meets an adiabatic end at (0, 100).
    auto ws = NewWorkspace();
    const SideCondition cold = ThirdKindSide(-10, 23), warm = ThirdKindSide(20, 8), cut = SecondKindSide(0);
    // The four sides are given in the order left, bottom, right, top; the internal ones are where
    // this block touches the other two.
    AddRect(*ws, {0, 0, 100, 100, 1, 1, 1, {cold, cold, InternalSide(), InternalSide()}});
    AddRect(*ws, {0, 100, 100, 200, 1, 1, 1, {cut, InternalSide(), warm, cut}});
    AddRect(*ws, {100, 0, 200, 100, 1, 1, 1, {InternalSide(), cold, cut, warm}});
    const std::vector<FeaturePoint> points = SingularPoints(ws->Rects);
    const auto has = [&](double x, double y) {
        return std::any_of(points.begin(), points.end(), [&](const FeaturePoint& p) { return p.X == x && p.Y == y; });
    };
    EXPECT_TRUE(has(100, 100));
    EXPECT_TRUE(has(0, 100));
    EXPECT_FALSE(has(100, 200));  // a convex corner, even where two conditions meet
    EXPECT_FALSE(has(0, 0));
    EXPECT_FALSE(has(100, 0));  // along one condition, between two blocks of one material
}

TEST(CalculationMeshTest, EveryCellLiesInOneRecordAndEveryEdgeIsALine) {
    auto ws = NewWorkspace();
    AddNotchedSection(*ws);
    const CalculationMesh mesh = FirstCalculationMesh(ws->Rects, MeshDesign::For(ws->Rects));
    for (int k = 0; k < ws->Rects.Count; ++k) {
        const RectItem& r = ws->Rects.Item(k);
        EXPECT_GE(mesh.X.EdgeIndex(r.X1), 0);
        EXPECT_GE(mesh.X.EdgeIndex(r.X2), 0);
        EXPECT_GE(mesh.Y.EdgeIndex(r.Y1), 0);
        EXPECT_GE(mesh.Y.EdgeIndex(r.Y2), 0);
    }
    for (int c = 0; c < mesh.Columns(); ++c) {
        for (int row = 0; row < mesh.Rows(); ++row) {
            EXPECT_EQ(mesh.Owner[static_cast<std::size_t>(mesh.Node(c, row))],
                      OwnerAt(ws->Rects, mesh.X.Centre(c), mesh.Y.Centre(row)));
        }
    }
    const CalculationMesh refined = RefinedCalculationMesh(ws->Rects, mesh, 2);
    EXPECT_EQ(refined.Nodes(), NodesAtLevel(mesh, 2));
    // The second argument is a level, not a factor: level 2 halves the cells twice and so quarters
    // the finest one, whereas Subdivided(2) only halves.
    EXPECT_NEAR(refined.FinestCell(), mesh.FinestCell() / 4, 1e-12);
}

TEST(CalculationMeshEquationsTest, AreSymmetricWithAPositiveDiagonal) {
    auto ws = NewWorkspace();
    AddNotchedSection(*ws);
    const CalculationMesh mesh = FirstCalculationMesh(ws->Rects, MeshDesign::For(ws->Rects));
    const NodeEquations eq = AssembleCalculationMesh(ws->Rects, mesh).Equations;
    // Looks up one matrix entry by scanning its stored row. An entry that is not stored reads as
    // 0, so a nonzero value without a mirrored partner fails the symmetry check below.
    const auto entry = [&](int u, int v) {
        for (int k = eq.RowStart[static_cast<std::size_t>(u)]; k < eq.RowStart[static_cast<std::size_t>(u) + 1]; ++k) {
            if (eq.Columns[static_cast<std::size_t>(k)] == v) return eq.Values[static_cast<std::size_t>(k)];
        }
        return 0.0;
    };
    for (int u = 0; u < eq.Size(); ++u) {
        double off = 0;
        for (int k = eq.RowStart[static_cast<std::size_t>(u)]; k < eq.RowStart[static_cast<std::size_t>(u) + 1]; ++k) {
            const int v = eq.Columns[static_cast<std::size_t>(k)];
            if (v == u) continue;
            off += -eq.Values[static_cast<std::size_t>(k)];
            EXPECT_EQ(eq.Values[static_cast<std::size_t>(k)], entry(v, u));
        }
        // The diagonal must carry at least the sum of the negated off-diagonals: neighbours of -2
        // and -3 need 5 or more. The relative slack absorbs summation rounding.
        EXPECT_GE(entry(u, u), off * (1 - 1e-12));
    }
}

}  // namespace
}  // namespace korvi::test
