#pragma once

#include "model/MaterialCatalogue.h"
#include "model/Rect.h"

namespace korvi {

/// The section a document edits: its rectangle table and the material catalogue new
/// rectangles take their materials from. The project file keeps both, with the result of the
/// last calculation. Plain data: a copy is a complete snapshot of the section.
struct Section {
    Rect Rects;
    MaterialCatalogue Catalogue = MaterialCatalogue::Default();
};

}  // namespace korvi
