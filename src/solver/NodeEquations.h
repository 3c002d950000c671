#pragma once

#include <cstdint>
#include <vector>

#include "solver/NodeNetwork.h"

namespace korvi {

/// The node equations (NodeNetwork) as one sparse linear system A·x = b, one unknown per
/// node, with the sign turned so that A has a positive diagonal (the sum of the node's
/// conductances, in double). Where every coupling face conducts both ways A is symmetric, and
/// positive definite when some face holds a temperature.
///
/// A is held row by row (compressed rows, columns ascending within a row); the unknowns are
/// numbered in the row pass's order, mesh rows from the top, each row from the left.
struct NodeEquations {
    std::vector<std::int32_t> Nodes;     // cell of each unknown (a TField1 index on the user's mesh)
    std::vector<std::int32_t> Unknowns;  // unknown of each cell, −1 outside the section
    std::vector<std::int32_t> RowStart;  // entries of row u: RowStart[u] .. RowStart[u+1]−1
    std::vector<std::int32_t> Columns;   // at most five per row
    std::vector<double> Values;
    std::vector<double> Rhs;             // b
    int MeshColumns = 0, MeshRows = 0;   // the mesh the cells are numbered on

    int Size() const { return static_cast<int>(Nodes.size()); }
};

/// Lays the node equations of a network out as compressed rows.
template <typename Scalar>
void AssembleNodeEquations(const BasicNodeNetwork<Scalar>& network, NodeEquations& equations);

extern template void AssembleNodeEquations(const NodeNetwork&, NodeEquations&);
extern template void AssembleNodeEquations(const PreciseNodeNetwork&, NodeEquations&);

}  // namespace korvi
