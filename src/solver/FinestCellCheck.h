#pragma once

#include "platform/UiServices.h"
#include "solver/TempField.h"

namespace korvi {

/// The finest cell a rectangle may have, mm, in either direction. Coordinates reach ±1e5 mm,
/// where single-precision numbers are u = 2^-7 ≈ 0.0078 mm apart, and every mesh line and cell
/// centre the calculation forms there lies within u of its exact place (two roundings of half
/// a spacing each). A cell centre thus sees its own mesh line within 2u and the neighbouring
/// lines no nearer than h − 2u for cells of size h: the nearest-line search keeps the two
/// apart only when h > 4u = 0.03125 mm, the 0.01 mm alignment and first/last-cell tests only
/// when h ≥ 0.01 + 2u ≈ 0.026 mm. The limit leaves a margin above both.
inline constexpr float kFinestCell = 0.04f;

/// Refuses a live rectangle whose cells, (X2 − X1) / NX wide or (Y2 − Y1) / NY high, are
/// finer than kFinestCell: on such a mesh the checks and the mesh-line searches could take a
/// neighbouring line for a cell's own and the calculation would be solved wrong. Runs before
/// the global mesh is built. Rectangles without cells or with an empty size are left to the
/// coordinate check, which names them. Returns 1, or 0 after showing the message of the first
/// such rectangle in table order.
int FinestCellCheck(const TempField& ws, UiServices& ui);

}  // namespace korvi
