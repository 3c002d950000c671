#pragma once

#include "editing/EditKinds.h"
#include "platform/UiServices.h"
#include "solver/TempField.h"

namespace korvi {

/// Applies a reset rule of the edit kinds' table to the workspace, whose table already is the
/// changed section's. The mesh rebuild of MeshFollows shows no message (a section under
/// construction may have gaps).
void ApplyResetRule(ResetRule rule, TempField& workspace, UiServices& ui);

}  // namespace korvi
