/*
 * Brings the workspace's results and displays in line with a changed table, by the rule of the
 * edit that changed it.
 */
#include "document/ResetRules.h"

#include "platform/MutedMessages.h"
#include "solver/CoordinatesCheck.h"

namespace korvi {

void ApplyResetRule(ResetRule rule, TempField& workspace, UiServices& ui) {
    switch (rule) {
        case ResetRule::None: return;
        case ResetRule::MeshFollows: {
            MutedMessages quiet(ui);
            // An answer other than 1 means no usable mesh, so the reset of Result applies.
            if (CoordinatesCheck(workspace, quiet) != 1) workspace.ResetAfterTransform();
            return;
        }
        case ResetRule::Result: workspace.ResetAfterTransform(); return;
        case ResetRule::ResultAndSectionDisplays: workspace.ResetAfterEdit(); return;
    }
}

}  // namespace korvi
