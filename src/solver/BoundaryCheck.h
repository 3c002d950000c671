#pragma once

#include "platform/UiServices.h"
#include "solver/TempField.h"

namespace korvi {

/// Refuses boundary conditions that contradict a side's neighbourhood: undefined kinds, sides
/// meeting a facing side of another kind, internal sides without partner and third-kind sides
/// with another rectangle just outside them. Returns 1 when all sides are consistent, 0 after
/// showing the message for the first problem.
int BoundaryCheck(const TempField& ws, UiServices& ui);

}  // namespace korvi
