#pragma once

#include "platform/UiServices.h"
#include "solver/TempField.h"

namespace korvi {

/// Computes the ColumnMatrix rows (north, diagonal, south) of every node of mesh column
/// `column`, in pass order from entry counter on (the nodes already handled in this pass).
/// Returns counter plus the nodes of the column, or −1 after showing a message.
int MakeColumnMatrix(TempField& ws, UiServices& ui, int column, int counter);

}  // namespace korvi
