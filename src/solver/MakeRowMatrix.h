#pragma once

#include "platform/UiServices.h"
#include "solver/TempField.h"

namespace korvi {

/// Computes the RowMatrix rows (west, diagonal, east) of every node of mesh row `row`, in
/// pass order from entry counter on (the nodes already handled in this pass).
/// Returns counter plus the nodes of the row, or −1 after showing a message.
int MakeRowMatrix(TempField& ws, UiServices& ui, int row, int counter);

}  // namespace korvi
