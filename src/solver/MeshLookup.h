#pragma once

#include "solver/TempField.h"

namespace korvi {

/// Where a rectangle's cells sit in the global mesh: the first column whose XX entry lies
/// within 0.1 mm (inclusive) of x, or −1.
int FindMeshColumn(const TempField& ws, float x);

/// The first row whose YY entry lies within 0.1 mm (inclusive) of y, or −1.
int FindMeshRow(const TempField& ws, float y);

}  // namespace korvi
