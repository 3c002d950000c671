#pragma once

#include <string>
#include <vector>

#include "results/ThirdKindSides.h"
#include "solver/TempField.h"

namespace korvi {

/// A table of every third-kind side of a solved section: rectangle, side, Tf, α, mean surface
/// temperature, heat-flux density, heat flow and its share, then the total inflow and outflow.
std::string SideFlowTable(const TempField& workspace);

}  // namespace korvi
