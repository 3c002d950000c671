#pragma once

#include "solver/TempField.h"

namespace korvi {

/// From the side means of the last MakeBoundaryTemp, for every third-kind side of every live
/// record with a place in the mesh: its flux density (Tf − mean)·α in W/(m*m), its heat flow
/// per metre of depth in W, positive from the air into the section, and its share in percent
/// of TotalInflow (positive flows) or TotalOutflow (the others, zero included). A share
/// against a total of 0 is 0. Entries of other sides keep their contents.
void MakeSideHeatFlow(TempField& ws);

}  // namespace korvi
