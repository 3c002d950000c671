#pragma once

#include <ostream>

#include "cli/CommandArgs.h"

namespace korvi {

// The commands that draw with Qt Gui (`render`, `report`) live in a module of their own,
// loaded only when one of them runs, so that no other subcommand maps Qt into the process.
// These forward to the command's options and run there; the module is the file
// KORVI_RENDER_MODULE beside the running program.

/// The options of `korvi-cli render`; none but -o when the module cannot be loaded (the run
/// then says why).
OptionSpec RenderModuleOptions();

/// Runs `korvi-cli render`; exit status kCliBadInput, with the reason, when the module cannot
/// be loaded.
int RunRenderModule(const CommandArgs& args, std::ostream& out, std::ostream& err);

/// The same two for `korvi-cli report`.
OptionSpec ReportModuleOptions();
int RunReportModule(const CommandArgs& args, std::ostream& out, std::ostream& err);

}  // namespace korvi
