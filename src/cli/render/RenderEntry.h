#pragma once

#include <ostream>

#include "cli/CommandArgs.h"

// The entry points of the render module (RenderCommand with Qt Gui), by the names korvi-cli
// looks up once it has loaded it.

namespace korvi {

using RenderOptionsEntry = void(OptionSpec& spec);
using RunRenderEntry = int(const CommandArgs& args, std::ostream& out, std::ostream& err);

inline constexpr const char* kRenderOptionsEntry = "korvi_render_options";
inline constexpr const char* kRunRenderEntry = "korvi_run_render";

}  // namespace korvi
