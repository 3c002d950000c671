#pragma once

#include "platform/UiServices.h"
#include "solver/TempField.h"

namespace korvi {

/// Records the row lines of the mesh and their segments in H_InforArray (with H_LINES and
/// H_SECTIONS). Returns 1, or 0 after showing a message.
int MakeH_InforArray(TempField& ws, UiServices& ui);

}  // namespace korvi
