#pragma once

#include "platform/UiServices.h"
#include "solver/TempField.h"

namespace korvi {

/// Records the column lines of the mesh and their segments in V_InforArray (with V_LINES and
/// V_SECTIONS). Returns 1, or 0 after showing a message.
int MakeV_InforArray(TempField& ws, UiServices& ui);

}  // namespace korvi
