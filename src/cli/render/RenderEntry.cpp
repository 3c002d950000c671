#include "cli/render/RenderEntry.h"

#include "cli/RenderCommand.h"
#include "cli/render/ReportCommand.h"

// Exported unmangled so that korvi-cli can find them with dlsym; everything else in the module
// stays hidden.

#define KORVI_MODULE_ENTRY extern "C" __attribute__((visibility("default")))

KORVI_MODULE_ENTRY void korvi_render_options(korvi::OptionSpec& spec) { spec = korvi::RenderOptions(); }

KORVI_MODULE_ENTRY int korvi_run_render(const korvi::CommandArgs& args, std::ostream& out, std::ostream& err) {
    return korvi::RunRender(args, out, err);
}

KORVI_MODULE_ENTRY void korvi_report_options(korvi::OptionSpec& spec) { spec = korvi::ReportOptions(); }

KORVI_MODULE_ENTRY int korvi_run_report(const korvi::CommandArgs& args, std::ostream& out, std::ostream& err) {
    return korvi::RunReport(args, out, err);
}
