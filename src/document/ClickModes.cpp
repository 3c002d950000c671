/*
 * Flips a 0/1 workspace flag through a member pointer, so that one loop can clear the rest of its
 * group and skip the flag just set.
 */
#include "document/ClickModes.h"

namespace korvi {

bool SwitchClickMode(TempField& ws, std::int32_t TempField::*mode) {
    ws.*mode = 1 - ws.*mode;
    if (!(ws.*mode)) return false;
    for (std::int32_t TempField::*other : {&TempField::ShowBoundaryTempCurve, &TempField::ShowHeatFlowCurve,
                                           &TempField::ShowBoundaryLabels, &TempField::ShowIsotherms}) {
        if (other != mode) ws.*other = 0;
    }
    return true;
}

}  // namespace korvi
