#include "cli/render/RenderEntry.h"

#include "cli/RenderCommand.h"

// Exported unmangled so that korvi-cli can find them with dlsym; everything else in the module
// stays hidden.

extern "C" __attribute__((visibility("default"))) void korvi_render_options(korvi::OptionSpec& spec) {
    spec = korvi::RenderOptions();
}

extern "C" __attribute__((visibility("default"))) int korvi_run_render(const korvi::CommandArgs& args, std::ostream& out,
                                                                       std::ostream& err) {
    return korvi::RunRender(args, out, err);
}
