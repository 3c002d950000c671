#pragma once

#include <cstdint>
#include <vector>

#include "model/Rect.h"
#include "solver/CalculationMesh.h"
#include "solver/NodeEquations.h"

namespace korvi {

/// A cell face on a rectangle's side that is not internal: where heat enters or leaves the
/// section (or passes a cut), as the node equations take it.
struct BoundaryFace {
    std::int32_t Unknown = 0;  // the cell's unknown
    std::int32_t Record = 0;
    std::int32_t Side = 0;
    double Conductance = 0;  // from the side's temperature (Tf or Tb) to the cell, W/(m*K); 0 for the second kind
    double Length = 0;       // of the face along the side, mm
    double Along = 0;        // the face's centre along the side (y for left and right, x for bottom and top), mm
    double Depth = 0;        // the cell's size across the side, mm
};

/// The node equations of a calculation mesh: the finite-volume balance of every cell, with the
/// cell's own width and height. Two cells of one record, or of two records across internal
/// sides, are coupled through their two half cells in series, h / (w₁/(2λ₁) + w₂/(2λ₂)) for a
/// face of length h; a face on a side of another kind takes the side's condition as the user's
/// mesh does: the first kind through the half cell, 2λ·h/w to Tb; the third kind through α in
/// series with it, (h/1000) / (1/α + (w/2000)/λ) to Tf; the second kind q·h/1000 of heat. A
/// face of an internal side with nothing across passes no heat.
///
/// The unknowns are the nodes inside the section, in node order, so the equations are
/// symmetric and their couplings are to the four nodes beside: the multigrid solves them on
/// the mesh as it stands (GridShape{Columns, Rows}).
struct CalculationMeshEquations {
    NodeEquations Equations;
    std::vector<BoundaryFace> Faces;
};

CalculationMeshEquations AssembleCalculationMesh(const Rect& table, const CalculationMesh& mesh);

}  // namespace korvi
