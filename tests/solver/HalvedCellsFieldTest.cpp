/*
 * Checks how FieldOnHalvedCells carries a temperature field from a coarse mesh to one with every
 * cell halved both ways. The test builds both meshes, fills the coarse one with a linear function
 * and compares each fine node with the value expected there. New nodes surrounded by four old
 * centres in the section are interpolated; the others take the value of the old cell they lie in.
 */
#include "solver/HalvedCellsField.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace korvi {
namespace {

/// A graded mesh of 4 × 3 cells whose node at (column 3, row 2) is outside the section.
CalculationMesh GradedMesh() {
    // The widths 1, 2, 4, 8 and 2, 0.5, 7.5 are uneven so that fixed weights would fail. New
    // column 1 has its centre at 0.75, between the old centres 0.5 and 2, so its weight is 0.25 /
    // 1.5 = 1/6 and not the 1/4 of an even mesh.
    CalculationMesh mesh;
    mesh.X.Edges = {0, 1, 3, 7, 15};
    mesh.Y.Edges = {0, 2, 2.5, 10};
    mesh.Owner.assign(static_cast<std::size_t>(mesh.Nodes()), 0);
    mesh.Owner[static_cast<std::size_t>(mesh.Node(3, 2))] = -1;
    return mesh;
}

CalculationMesh Halved(const CalculationMesh& coarse) {
    CalculationMesh fine;
    fine.X = coarse.X.Subdivided(2);
    fine.Y = coarse.Y.Subdivided(2);
    fine.Owner.assign(static_cast<std::size_t>(fine.Nodes()), 0);
    for (int c = 0; c < fine.Columns(); ++c) {
        for (int r = 0; r < fine.Rows(); ++r) {
            // Integer division finds the old cell: new columns 4 and 5 both lie in old column 2. A
            // new node is therefore outside exactly when its old cell is.
            fine.Owner[static_cast<std::size_t>(fine.Node(c, r))] =
                coarse.Owner[static_cast<std::size_t>(coarse.Node(c / 2, r / 2))];
        }
    }
    return fine;
}

double Linear(double x, double y) { return 3 + 0.5 * x - 0.25 * y; }

TEST(FieldOnHalvedCells, CarriesALinearFieldExactlyBetweenCentresAndKeepsTheOldValueAtTheEdgesAndOutside) {
    const CalculationMesh coarse = GradedMesh();
    const CalculationMesh fine = Halved(coarse);
    // Nodes outside the section stay NaN, so a value blended from one of them would show up as NaN
    // in the comparison.
    std::vector<double> field(static_cast<std::size_t>(coarse.Nodes()), std::nan(""));
    for (int c = 0; c < coarse.Columns(); ++c) {
        for (int r = 0; r < coarse.Rows(); ++r) {
            if (coarse.Owner[static_cast<std::size_t>(coarse.Node(c, r))] < 0) continue;
            field[static_cast<std::size_t>(coarse.Node(c, r))] = Linear(coarse.X.Centre(c), coarse.Y.Centre(r));
        }
    }
    const std::vector<double> carried = FieldOnHalvedCells(coarse, field, fine);
    ASSERT_EQ(carried.size(), static_cast<std::size_t>(fine.Nodes()));
    for (int c = 0; c < fine.Columns(); ++c) {
        for (int r = 0; r < fine.Rows(); ++r) {
            const double value = carried[static_cast<std::size_t>(fine.Node(c, r))];
            const double old = field[static_cast<std::size_t>(coarse.Node(c / 2, r / 2))];
            if (std::isnan(old)) {
                EXPECT_TRUE(std::isnan(value)) << c << " " << r;
                continue;
            }
            // Inside the old centres, with all four old cells in the section: the linear field
            // at the new centre; towards the mesh's edge or the cell outside: the old value.
            const bool inside = c > 0 && c + 1 < fine.Columns() && r > 0 && r + 1 < fine.Rows();
            // New column 5 is the half of old column 2 towards column 3, and new row 3 the half of
            // old row 1 towards row 2. From there on the outside node (3, 2) is one of the four
            // old neighbours.
            const bool nextToOutside = c >= 5 && r >= 3;
            const double expected = inside && !nextToOutside ? Linear(fine.X.Centre(c), fine.Y.Centre(r)) : old;
            EXPECT_NEAR(value, expected, 1e-12) << c << " " << r;
        }
    }
}

TEST(FieldOnHalvedCells, GivesNothingForAMeshThatIsNotTheHalvedOne) {
    const CalculationMesh coarse = GradedMesh();
    const std::vector<double> field(static_cast<std::size_t>(coarse.Nodes()), 1.0);
    // The coarse mesh stands in for the fine one: 4 × 3 cells where 8 × 6 are needed. The answer
    // is an empty vector, not a partly filled field.
    EXPECT_TRUE(FieldOnHalvedCells(coarse, field, coarse).empty());
}

}  // namespace
}  // namespace korvi
