#pragma once

#include "platform/UiServices.h"
#include "solver/SweepAxis.h"

namespace korvi {

// The per-line sweep of the plain single-precision iteration, position by position, from the
// coefficients kept in ColumnMatrix and RowMatrix. The calculation sweeps through its
// SweepPlan instead; this older path remains the reference the plan is checked against.

/// The matrix rows of every node of line position i of a pass, stored from entry counter on.
/// Returns counter plus the nodes of the position, or −1 after a message.
int BuildLineMatrix(TempField& ws, UiServices& ui, const SweepAxis& axis, int i, int counter);

/// Solves every line of position i exactly with the neighbours across held at their current
/// values, and writes the result into TField1. Returns counter plus the nodes of the
/// position, or −1 after a message (nothing of the failing line written).
int SweepLine(TempField& ws, UiServices& ui, const SweepAxis& axis, int i, int counter);

/// Solves Matrix rows 0..n−1 (lower, diagonal, upper, right-hand side) in place by elimination
/// without pivoting; the solution is left in the fourth column.
void SolveTridiagonal(std::array<std::array<float, 4>, kLineCapacity>& matrix, int n);

}  // namespace korvi
