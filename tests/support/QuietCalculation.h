#pragma once

#include "platform/UiServices.h"
#include "solver/CalculationMonitor.h"
#include "solver/TempField.h"

namespace korvi::test {

/// Runs the whole calculation (Calculate) on a scratch canvas. Without a monitor nothing is
/// shown as progress and nothing is evaluated at the end, so only the field is made; pass one
/// for the results. Returns what Calculate returns.
int CalculateQuietly(TempField& ws, UiServices& ui, CalculationMonitor* monitor = nullptr);

}  // namespace korvi::test
