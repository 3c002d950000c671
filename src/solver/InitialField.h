#pragma once

#include "platform/UiServices.h"
#include "solver/TempField.h"

namespace korvi {

/// What the field holds at the nodes outside every live rectangle.
inline constexpr float kOutsideTemperature = -99.9f;

/// The starting field: 0 °C at every node inside a live rectangle and −99.9 elsewhere, unless
/// Computed is 1 and every node of the stored field is a finite number, when the stored field
/// is kept and the calculation continues from it.
/// Returns 1, or 0 after showing the message for a mesh of more than 100000 nodes.
int InitialField(TempField& ws, UiServices& ui);

}  // namespace korvi
