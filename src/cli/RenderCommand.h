#pragma once

#include <ostream>

#include "cli/CommandArgs.h"

namespace korvi {

/// The options of `korvi-cli render`.
OptionSpec RenderOptions();

/// korvi-cli render FILE.kvd -o PICTURE.png [--size WxH] [--scale MM_PER_PIXEL] [--low T --high T]
/// [--isotherm T ...]: draws a solved project's colour map, colour scale and isotherms into a
/// PNG picture, the section's lower-left corner at the picture's lower-left. Returns the exit
/// status.
int RunRender(const CommandArgs& args, std::ostream& out, std::ostream& err);

}  // namespace korvi
