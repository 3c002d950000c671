#pragma once

#include <ostream>

#include "cli/CommandArgs.h"

namespace korvi {

/// The options of `korvi-cli points`.
OptionSpec PointsOptions();

/// korvi-cli points FILE.kvd --x0 X0 --dx DX --nx NX --y0 Y0 --dy DY --ny NY [--csv]: the
/// temperatures of a solved project at a grid of world points, with the surface heat flux of
/// points on the third-kind side the desktop program's point table looks at; points outside
/// every rectangle are left out. Returns the exit status.
int RunPoints(const CommandArgs& args, std::ostream& out, std::ostream& err);

}  // namespace korvi
