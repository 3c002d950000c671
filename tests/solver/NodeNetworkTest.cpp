#include "solver/NodeNetwork.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "solver/DirectSolve.h"
#include "solver/NodeEquations.h"
#include "solver/SweepPlan.h"

namespace korvi::test {
namespace {

/// A strip one row high of one material (λ 0.8, rows 10 mm) whose columns have the widths
/// given: Tb = 0 on the left face, Tb = 10 on the right one, the top and bottom adiabatic.
CellMesh Strip(const std::vector<double>& widths, int owners = 1) {
    CellMesh mesh;
    mesh.Resize(static_cast<int>(widths.size()), 1);
    mesh.ColumnWidths = widths;
    mesh.RowHeights = {10.0};
    mesh.Conditions = {{FirstKind, 0, 0, 0}, {FirstKind, 10, 0, 0}, {SecondKind, 0, 0, 0}};
    for (int c = 0; c < mesh.Columns; ++c) {
        const auto cell = static_cast<std::size_t>(c);
        mesh.Owner[cell] = c * owners / mesh.Columns;
        mesh.Conductivity[cell] = 0.8f;
        mesh.Faces[4 * cell + Top] = 2;
        mesh.Faces[4 * cell + Bottom] = 2;
    }
    mesh.Faces[Left] = 0;
    mesh.Faces[4 * static_cast<std::size_t>(mesh.Columns - 1) + Right] = 1;
    return mesh;
}

/// Widths growing and shrinking again, as a graded mesh has them: 0.5 mm to 20 mm.
std::vector<double> GradedWidths(int columns) {
    std::vector<double> widths;
    for (int c = 0; c < columns; ++c) widths.push_back(0.5 + 19.5 * std::sin(3.14159265358979 * (c + 0.5) / columns));
    return widths;
}

template <typename Scalar>
std::vector<double> Solved(const BasicNodeNetwork<Scalar>& network) {
    NodeEquations eq;
    AssembleNodeEquations(network, eq);
    std::vector<double> t(static_cast<std::size_t>(network.Cells()), 0.0);
    EXPECT_EQ(DirectSolve(eq, t.data()), DirectSolveResult::Solved);
    return t;
}

TEST(NodeNetwork, GivesTheLinearProfileOfAGradedStripAtEveryCellCentre) {
    // Conduction through one material is linear whatever the cells: each face's half cells in
    // series, and the half cell to each fixed face, carry it exactly.
    for (const int owners : {1, 3}) {
        const std::vector<double> widths = GradedWidths(40);
        const NodeNetwork network(Strip(widths, owners));
        const std::vector<double> t = Solved(network);
        double length = 0;
        for (const double w : widths) length += w;
        double x = 0;
        for (std::size_t c = 0; c < widths.size(); ++c) {
            const double centre = x + widths[c] / 2;
            x += widths[c];
            EXPECT_NEAR(t[c], 10 * centre / length, 1e-4) << "column " << c << ", " << owners << " owners";
        }
    }
}

TEST(NodeNetwork, InDoublePrecisionGivesTheLinearProfileToRounding) {
    // The same formulas in double: what the graded calculation meshes, with cells far finer
    // than their neighbours, need to keep the exact profile of a stack.
    const std::vector<double> widths = GradedWidths(40);
    const PreciseNodeNetwork network(Strip(widths, 3));
    const std::vector<double> t = Solved(network);
    double length = 0;
    for (const double w : widths) length += w;
    double x = 0;
    for (std::size_t c = 0; c < widths.size(); ++c) {
        EXPECT_NEAR(t[c], 10 * (x + widths[c] / 2) / length, 1e-11) << "column " << c;
        x += widths[c];
    }
}

TEST(NodeNetwork, CouplesEveryPairOfNodesEquallyBothWays) {
    const NodeNetwork network(Strip(GradedWidths(25), 4));
    for (int c = 0; c + 1 < network.Columns(); ++c) {
        ASSERT_TRUE(network.Couples(c, Right));
        ASSERT_TRUE(network.Couples(c + 1, Left));
        EXPECT_EQ(network.Conductance(c, Right), network.Conductance(c + 1, Left)) << "column " << c;
        EXPECT_FALSE(network.Couples(c, Top));
        EXPECT_EQ(network.Conductance(c, Top), 0.0f);
    }
    // The first-kind faces: twice the cell's own conductance λ·h/w, towards their temperature.
    EXPECT_FLOAT_EQ(network.Conductance(0, Left), 2 * 0.8f * 10 / static_cast<float>(GradedWidths(25)[0]));
    EXPECT_DOUBLE_EQ(network.FaceSource(network.Columns() - 1, Right),
                     10.0 * network.Conductance(network.Columns() - 1, Right));
    EXPECT_DOUBLE_EQ(network.FaceSource(0, Left), 0.0);
}

TEST(NodeNetwork, DescribesAMeshLargerThanTheWorkspaceHoldsAndTheSweepsSolveIt) {
    // 1500 columns by 80 rows: past the workspace's 500 columns and 100000 nodes. A strip of
    // 80 rows with the same ends is solved by the same profile in every row.
    CellMesh strip = Strip(GradedWidths(1500));
    CellMesh mesh;
    mesh.Resize(1500, 80);
    mesh.ColumnWidths = strip.ColumnWidths;
    mesh.RowHeights.assign(80, 10.0);
    mesh.Conditions = strip.Conditions;
    for (int c = 0; c < mesh.Columns; ++c) {
        for (int r = 0; r < mesh.Rows; ++r) {
            const auto cell = static_cast<std::size_t>(mesh.CellAt(c, r));
            mesh.Owner[cell] = 0;
            mesh.Conductivity[cell] = 0.8f;
            if (r == 0) mesh.Faces[4 * cell + Top] = 2;
            if (r == mesh.Rows - 1) mesh.Faces[4 * cell + Bottom] = 2;
            if (c == 0) mesh.Faces[4 * cell + Left] = 0;
            if (c == mesh.Columns - 1) mesh.Faces[4 * cell + Right] = 1;
        }
    }
    const NodeNetwork network(std::move(mesh));
    const std::vector<double> t = Solved(network);
    const std::vector<double> row = Solved(NodeNetwork(std::move(strip)));
    for (int c = 0; c < network.Columns(); c += 37) {
        for (int r = 0; r < network.Rows(); r += 13) {
            EXPECT_NEAR(t[static_cast<std::size_t>(c * network.Rows() + r)], row[static_cast<std::size_t>(c)], 1e-6);
        }
    }
    // The plan's sweeps leave the solution where it is.
    PreciseSweepPlan plan;
    plan.Build(network);
    std::vector<double> swept = t;
    plan.SweepRows(swept.data());
    plan.SweepColumns(swept.data());
    for (std::size_t n = 0; n < t.size(); ++n) ASSERT_NEAR(swept[n], t[n], 1e-9) << "cell " << n;
}

TEST(NodeNetwork, PassesNothingThroughAConductingFaceWithNothingAcross) {
    CellMesh mesh = Strip({10, 10, 10});
    mesh.Owner[1] = CellMesh::kOutside;  // a hole in the middle
    const NodeNetwork network(std::move(mesh));
    EXPECT_FALSE(network.IsNode(1));
    EXPECT_FALSE(network.Couples(0, Right));
    EXPECT_EQ(network.Conductance(0, Right), 0.0f);
    EXPECT_FALSE(network.Couples(2, Left));
    const std::vector<double> t = Solved(network);
    EXPECT_NEAR(t[0], 0.0, 1e-12);
    EXPECT_NEAR(t[2], 10.0, 1e-12);
}

TEST(NodeNetwork, PassesNothingThroughASealedFace) {
    // The middle cell's right face is sealed: the right cell keeps its own fixed temperature
    // and the left two share the left one's, whatever the right cell couples to.
    CellMesh mesh = Strip({10, 10, 10});
    mesh.Faces[4 * 1 + Right] = CellMesh::kSealed;
    mesh.Faces[4 * 2 + Left] = CellMesh::kSealed;
    const NodeNetwork network(std::move(mesh));
    EXPECT_FALSE(network.Couples(1, Right));
    EXPECT_EQ(network.Conductance(1, Right), 0.0f);
    EXPECT_EQ(network.FaceSource(1, Right), 0.0);
    const std::vector<double> t = Solved(network);
    EXPECT_NEAR(t[0], 0.0, 1e-12);
    EXPECT_NEAR(t[1], 0.0, 1e-12);
    EXPECT_NEAR(t[2], 10.0, 1e-12);
}

}  // namespace
}  // namespace korvi::test
