#pragma once

#include <string>
#include <vector>

#include "results/ThirdKindSides.h"
#include "solver/TempField.h"

namespace korvi {

/// The name of a side as the table prints it: "left", "bottom", "right" or "top".
const char* SideName(int side);

/// A table of every third-kind side of a solved section: rectangle, side, Tf, α, mean surface
/// temperature, heat-flux density, heat flow and its share, then the total inflow and outflow.
std::string SideFlowTable(const TempField& workspace);

}  // namespace korvi
