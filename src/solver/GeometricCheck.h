#pragma once

#include "platform/UiServices.h"
#include "solver/TempField.h"

namespace korvi {

/// Refuses overlapping rectangles: each live rectangle's corners, moved 0.2 mm inwards, must
/// lie outside every live rectangle of a higher record number. Returns 1 when none does, 0
/// after showing the overlap message for the first pair found.
int GeometricCheck(const TempField& ws, UiServices& ui);

}  // namespace korvi
