#pragma once

#include "model/ViewGeometry.h"
#include "platform/UiServices.h"
#include "solver/TempField.h"

namespace korvi::test {

/// Runs the whole calculation (Calculate) on a scratch canvas, its messages shown through ui.
/// Without a view nothing is evaluated at the end, so only the field is made; pass one for the
/// results (the boundary temperatures and side heat flows). Returns 1 when the calculation
/// reached a field, else 0.
int CalculateQuietly(TempField& ws, UiServices& ui, const ViewGeometry* results = nullptr);

}  // namespace korvi::test
