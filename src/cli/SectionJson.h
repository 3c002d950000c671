#pragma once

#include <string>

#include "cli/JsonFloat.h"
#include "model/MaterialCatalogue.h"
#include "solver/TempField.h"

namespace korvi {

// The JSON description of a section: an object with
//   "rectangles": the live rectangles in table order, each with every RectItem field by its
//                 name and "sides", four objects (left, bottom, right, top) with the per-side fields;
//   "catalogue":  the eight catalogue entries, entry 0 included (Name, Conductivity, Density);
//   "ScaleLow", "ScaleHigh": the colour-scale bounds.
// Texts are UTF-8; floats are numbers that read back exactly, or "NaN", "Infinity", "-Infinity".

/// The description of the live rectangles of a workspace (deleted slots are left out), its
/// colour-scale bounds and the catalogue.
Json SectionToJson(const TempField& workspace, const MaterialCatalogue& catalogue);

/// Fills a freshly constructed workspace and a catalogue from a description: one new slot per
/// rectangle (Rect::AppendSlot), every field set from the JSON, texts converted to GBK and cut
/// to their field. Returns the problem ("rectangles[2].sides[1].Alpha: expected a number"), or
/// an empty string on success; after a failure both are partly filled and must be discarded.
std::string SectionFromJson(const Json& description, TempField& workspace, MaterialCatalogue& catalogue);

}  // namespace korvi
