#pragma once

#include "model/EditMode.h"
#include "model/MaterialCatalogue.h"

namespace korvi {

/// The editing state held once for the program: what a click means, the material new
/// rectangles get, the colour table and the values last confirmed in the pan, move and copy
/// dialogs. None of it is saved, and none of it is part of the section or of its history.
struct ProcessState {
    korvi::EditMode EditMode = korvi::EditMode::ModeNone;
    int CurrentMaterial = 1;  // catalogue entry 1..7
    MaterialColourTable MaterialColours = DefaultMaterialColours();
    int LastPanX = 0;  // mm, last confirmed in the pan dialog
    int LastPanY = 0;
    float LastMoveX = 0.0f;  // mm, last shift confirmed in the move dialog
    float LastMoveY = 0.0f;
    int LastCopyDir = 0;  // last direction chosen in any of the three copy dialogs
};

}  // namespace korvi
