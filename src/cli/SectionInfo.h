#pragma once

#include <string>

#include "model/MaterialCatalogue.h"
#include "solver/CapacityFit.h"
#include "solver/TempField.h"

namespace korvi {

/// A readable report of a section: one row per slot (coordinates, mesh, λ, material) with its
/// sides (kind, the values that belong to the kind, the 热流 and 长度 boxes) and ResistanceFlag;
/// then Computed, the mesh size, the catalogue and the colour-scale bounds. Texts are UTF-8.
std::string SectionInfoText(const TempField& workspace, const MaterialCatalogue& catalogue);

/// The first fixed capacity of the workspace a calculation of the section would exceed, in
/// info's words ("row line information (20043 > 10000)"), or an empty string when it fits.
std::string FirstExceededCapacity(const CapacityFit& fit);

}  // namespace korvi
