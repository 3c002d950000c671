#pragma once

#include <cstdint>
#include <vector>

#include "platform/UiServices.h"
#include "solver/TempField.h"

namespace korvi {

/// The node equations of a section as one sparse linear system A·x = b, one unknown per
/// computing node. They are the equations the row sweeps solve line by line (the same
/// conductances, boundary terms and second-kind heat input, the diagonals summed in double),
/// with the sign turned so that A has a positive diagonal: for a section whose internal sides
/// face cells of the same size A is symmetric up to the rounding of the stored conductances,
/// and positive definite when some side holds a temperature.
///
/// A is held row by row (compressed rows, columns ascending within a row); the unknowns are
/// numbered in the row pass's order, mesh rows from the top, each row from the left.
struct NodeEquations {
    std::vector<std::int32_t> Nodes;     // TField1 index of each unknown
    std::vector<std::int32_t> Unknowns;  // unknown of each TField1 index, −1 outside the section
    std::vector<std::int32_t> RowStart;  // entries of row u: RowStart[u] .. RowStart[u+1]−1
    std::vector<std::int32_t> Columns;   // at most five per row
    std::vector<double> Values;
    std::vector<double> Rhs;             // b

    int Size() const { return static_cast<int>(Nodes.size()); }
};

/// Builds the node equations of a workspace whose line information and coefficients are made.
/// A neighbour the sweeps read that is no computing node enters b with its value in field t
/// (laid out as TField1); a neighbour outside the mesh is never read: the equations are refused
/// with a message naming the rectangle. Returns 1, or 0 after the message a sweep would show
/// or that refusal.
int AssembleNodeEquations(TempField& ws, UiServices& ui, const double* t, NodeEquations& equations);

}  // namespace korvi
