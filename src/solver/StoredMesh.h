#pragma once

#include <optional>

#include "solver/TempField.h"

namespace korvi {

/// Whether COLUMS and ROWS describe a mesh the workspace arrays can hold: 1 .. 500 columns,
/// 1 .. 500 rows and at most 100000 nodes. A loaded file or an unfinished calculation may
/// leave other values behind.
bool HasUsableMesh(const TempField& ws);

/// Of the COLUMS columns whose XX entry lies within 0.1 mm of x, the one nearest to x (the
/// first of equally near ones), or nothing. The distance is taken in double precision.
/// Whether the mesh fits the node field is not asked here (see HasUsableMesh).
std::optional<int> NearestColumn(const TempField& ws, float x);

/// Of the ROWS rows whose YY entry lies within 0.1 mm of y, the one nearest to y (the first of
/// equally near ones), or nothing (double precision).
std::optional<int> NearestRow(const TempField& ws, float y);

}  // namespace korvi
