#pragma once

#include <cstdint>
#include <vector>

#include "model/Rect.h"
#include "solver/CalculationMesh.h"
#include "solver/CellMesh.h"
#include "solver/NodeEquations.h"

namespace korvi {

/// A cell face on a rectangle's side that is not internal: where heat enters or leaves the
/// section (or passes a cut), read off the node equations. The heat that enters through it
/// at a cell temperature T is Source − Conductance·T, and the face's surface lies beyond the
/// half cell, at T plus that heat over HalfCell.
struct BoundaryFace {
    std::int32_t Unknown = 0;  // the cell's unknown
    std::int32_t Record = 0;
    std::int32_t Side = 0;
    double Conductance = 0;  // from the side's temperature (Tf or Tb) to the cell, W/(m*K); 0 for the second kind
    double Source = 0;       // the heat the face brings in to a cell at 0 °C, W/m
    double HalfCell = 0;     // from the cell's centre to the face, W/(m*K)
    double Length = 0;       // of the face along the side, mm
    double Along = 0;        // the face's centre along the side (y for left and right, x for bottom and top), mm
};

/// A calculation mesh as the cells the node equations are formed on: each column as wide and
/// each row as high as the mesh's cells, each cell owned by its record with the record's
/// conductivity, and the cells' faces on a record's side that is not internal carrying that
/// side's condition, Conditions[4·record + side]. Where two records meet and both sides are
/// not internal each cell takes its own side's condition; where only one is, the other cell's
/// face is sealed, so that the equations stay symmetric. CellMesh numbers rows from the top,
/// the calculation mesh from the bottom: row r of the mesh is row Rows − 1 − r here.
CellMesh CalculationCellMesh(const Rect& table, const CalculationMesh& mesh);

/// The node equations of a calculation mesh: the finite-volume balance of every cell, with the
/// cell's own width and height, formed by PreciseNodeNetwork from CalculationCellMesh (two
/// cells coupled through their half cells in series, a face on a side of another kind by its
/// condition through the half cell).
///
/// The unknowns are the nodes inside the section; Equations.Nodes and Equations.Unknowns are
/// numbered as the calculation mesh's nodes (CalculationMesh::Node), so the equations are
/// symmetric and their couplings are to the four nodes beside: the multigrid solves them on
/// the mesh as it stands (GridShape{Columns, Rows}).
struct CalculationMeshEquations {
    NodeEquations Equations;
    std::vector<BoundaryFace> Faces;
};

CalculationMeshEquations AssembleCalculationMesh(const Rect& table, const CalculationMesh& mesh);

}  // namespace korvi
