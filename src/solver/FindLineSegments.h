#pragma once

#include "platform/UiServices.h"
#include "solver/TempField.h"

namespace korvi {

/// Which lines FindLineSegments records: the mesh columns (top row down) or the mesh rows
/// (left column rightwards).
enum class LineDirection { Columns, Rows };

/// Finds the lines and segments of every mesh column or row and records them in V_InforArray
/// (with V_LINES, V_SECTIONS) or H_InforArray (with H_LINES, H_SECTIONS). Returns 1, or 0
/// after showing the message for a position without computing node or an overflowing array.
int FindLineSegments(TempField& ws, UiServices& ui, LineDirection direction);

}  // namespace korvi
