#pragma once

#include <vector>

#include "platform/Colour.h"

namespace korvi {

/// The 1200 temperature colours, index 0 coldest: purple through blue, cyan, green and
/// yellow to red. One entry more is allocated than defined, as the workspace always had.
std::vector<Colour> MakeTemperaturePalette();

}  // namespace korvi
