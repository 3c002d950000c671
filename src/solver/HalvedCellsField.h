#pragma once

#include <vector>

#include "solver/CalculationMesh.h"

namespace korvi {

/// A field of a calculation mesh carried onto the mesh of its next level, whose cells are its
/// own cut in two each way (RefinedCalculationMesh), as the start of that mesh's solve: each
/// new cell takes the value at its centre, bilinear between the centres of its own old cell and
/// the three old cells it leans towards (centres a quarter of the old cell from its own), or
/// its own old cell's value where one of those is outside the section or the mesh. field holds
/// a value per node of coarse, NaN outside the section; so does the result, per node of fine.
/// Empty when fine is not coarse with halved cells.
std::vector<double> FieldOnHalvedCells(const CalculationMesh& coarse, const std::vector<double>& field,
                                       const CalculationMesh& fine);

}  // namespace korvi
