#pragma once

#include "platform/UiServices.h"
#include "solver/TempField.h"

namespace korvi {

/// Builds the global mesh (XMin..YMax, COLUMS, ROWS, XX, YY) from a chain of rectangles from
/// the left edge of the section to its right edge and one from its top to its bottom, then
/// checks that every live rectangle's cell centres lie on these lines and that no other mesh
/// line crosses a rectangle, so that each rectangle's columns and rows are consecutive mesh
/// lines. Returns 1 on success, 0 after showing a message (the mesh then stays partly built).
int CoordinatesCheck(TempField& ws, UiServices& ui);

}  // namespace korvi
