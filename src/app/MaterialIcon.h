#pragma once

#include <QPixmap>

#include "model/MaterialCatalogue.h"

namespace korvi {

/// The 16 × 16 icon of a material: a square outlined in the outline colour and filled with the
/// material's hatch, as the section shows it.
QPixmap MaterialIcon(int material, const MaterialColourTable& colours);

}  // namespace korvi
