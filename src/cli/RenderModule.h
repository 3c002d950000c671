#pragma once

#include <ostream>

#include "cli/CommandArgs.h"

namespace korvi {

// `korvi-cli render` lives in a module of its own, loaded only when the command runs, so that
// no other subcommand maps Qt into the process. These forward to RenderOptions and RunRender
// there; the module is the file KORVI_RENDER_MODULE beside the running program.

/// The options of `korvi-cli render`; none but -o when the module cannot be loaded (the run
/// then says why).
OptionSpec RenderModuleOptions();

/// Runs `korvi-cli render`; exit status kCliBadInput, with the reason, when the module cannot
/// be loaded.
int RunRenderModule(const CommandArgs& args, std::ostream& out, std::ostream& err);

}  // namespace korvi
