#pragma once

#include <ostream>

#include "cli/CommandArgs.h"

// The entry points of the render module (the commands that draw with Qt Gui: render and
// report), by the names korvi-cli looks up once it has loaded it.

namespace korvi {

using ModuleOptionsEntry = void(OptionSpec& spec);
using ModuleRunEntry = int(const CommandArgs& args, std::ostream& out, std::ostream& err);

inline constexpr const char* kRenderOptionsEntry = "korvi_render_options";
inline constexpr const char* kRunRenderEntry = "korvi_run_render";
inline constexpr const char* kReportOptionsEntry = "korvi_report_options";
inline constexpr const char* kRunReportEntry = "korvi_run_report";

}  // namespace korvi
