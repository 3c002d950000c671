#pragma once

#include "platform/UiServices.h"
#include "solver/TempField.h"

namespace korvi {

/// Solves every line of mesh row `row` exactly, the neighbours above and below held at their
/// current values, and writes the new temperatures into TField1. counter is the number of
/// nodes already handled in this pass. Returns counter plus the nodes of the row, or −1 after
/// showing a message.
int SweepRow(TempField& ws, UiServices& ui, int row, int counter);

}  // namespace korvi
