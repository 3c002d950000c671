#pragma once

#include <cstdint>
#include <vector>

#include "solver/CellMesh.h"
#include "solver/NodeNetwork.h"
#include "solver/TempField.h"

namespace korvi {

/// The user's mesh of the section as a CellMesh: the global mesh of the coordinates check
/// (COLUMS × ROWS), each cell owned by the first live record in table order whose cells it is,
/// with that record's conductivity, each column as wide and each row as high as the cells of
/// the first record in table order that has cells there (their single-precision size, so that
/// the conductances come out as the per-rectangle coefficients always did), and the faces on
/// a record's side that is not internal carrying that side's condition. Each record paints
/// its own block of cells, found once from its first cell centre: there is no search per
/// cell. Needs a workspace whose coordinates check has passed; a record whose cells are not
/// on the mesh is left out (the coordinates check refuses such a section).
CellMesh SectionCellMesh(const TempField& ws);

/// The owner of every cell of the user's mesh as SectionCellMesh finds it (laid out as
/// TField1, CellMesh::kOutside where no live record has cells): for a mesh that passed the
/// coordinates check, the first live record in table order that contains the cell's centre.
std::vector<std::int32_t> SectionOwners(const TempField& ws);

/// The node equations of the section on the user's mesh: NodeNetwork(SectionCellMesh(ws)).
inline NodeNetwork SectionNodeNetwork(const TempField& ws) { return NodeNetwork(SectionCellMesh(ws)); }

}  // namespace korvi
