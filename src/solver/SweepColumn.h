#pragma once

#include "platform/UiServices.h"
#include "solver/TempField.h"

namespace korvi {

/// Solves every line of mesh column `column` exactly, the left and right neighbours held at
/// their current values, and writes the new temperatures into TField1. counter is the number
/// of nodes already handled in this pass. Returns counter plus the nodes of the column, or −1
/// after showing a message.
int SweepColumn(TempField& ws, UiServices& ui, int column, int counter);

}  // namespace korvi
