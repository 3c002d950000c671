#pragma once

#include <cstdint>

#include "solver/TempField.h"

namespace korvi {

/// Switches one of the workspace's click modes over: boundary temperature curves, heat-flux
/// curves, boundary labels or isotherms, at most one of which is on. Switching one on switches
/// the other three off. Returns whether the mode is on now.
bool SwitchClickMode(TempField& ws, std::int32_t TempField::*mode);

}  // namespace korvi
