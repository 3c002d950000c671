#pragma once

#include "model/EditMode.h"
#include "model/MaterialCatalogue.h"

namespace korvi {

/// The editing state held once for the program: what a click means, the material new
/// rectangles get, the catalogue and colour table, and the last pan values. The project file
/// carries only the catalogue.
struct ProcessState {
    korvi::EditMode EditMode = korvi::EditMode::ModeNone;
    int CurrentMaterial = 1;  // catalogue entry 1..7
    MaterialCatalogue Catalogue = MaterialCatalogue::Default();
    MaterialColourTable MaterialColours = DefaultMaterialColours();
    int LastPanX = 0;  // mm, last confirmed in the pan dialog
    int LastPanY = 0;
};

}  // namespace korvi
