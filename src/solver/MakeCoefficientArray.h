#pragma once

#include "platform/UiServices.h"
#include "solver/TempField.h"

namespace korvi {

/// Fills CoefficientStart and, for every live rectangle, its block in Coefficient: the inner
/// conductances, the conductance and value of each side by its kind and, per cell along each
/// side, the conductance across it (in series with the neighbour's half cell for an internal
/// side). Deleted records keep a reserved, untouched block. Returns 1, or 0 after a message.
int MakeCoefficientArray(TempField& ws, UiServices& ui);

}  // namespace korvi
