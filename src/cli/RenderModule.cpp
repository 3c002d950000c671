#include "cli/RenderModule.h"

#include <dlfcn.h>

#include <filesystem>
#include <string>
#include <system_error>

#include "cli/CliApp.h"
#include "cli/render/RenderEntry.h"

namespace korvi {
namespace {

/// The loaded module's entry points, or the reason it could not be loaded.
struct RenderModule {
    RenderOptionsEntry* Options = nullptr;
    RunRenderEntry* Run = nullptr;
    std::string Problem;
};

RenderModule Load() {
    RenderModule module;
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    const std::string path = (program.parent_path() / KORVI_RENDER_MODULE).string();
    void* handle = error ? nullptr : dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle != nullptr) {
        module.Options = reinterpret_cast<RenderOptionsEntry*>(dlsym(handle, kRenderOptionsEntry));
        module.Run = reinterpret_cast<RunRenderEntry*>(dlsym(handle, kRunRenderEntry));
    }
    if (module.Options == nullptr || module.Run == nullptr) {
        const char* reason = handle != nullptr || !error ? dlerror() : nullptr;
        module.Problem = "cannot load " + path + (reason != nullptr ? std::string(": ") + reason : std::string());
    }
    return module;
}

/// Loaded on first use, kept for the life of the process.
const RenderModule& Module() {
    static const RenderModule module = Load();
    return module;
}

}  // namespace

OptionSpec RenderModuleOptions() {
    OptionSpec spec{true, {}, {}};
    if (Module().Options != nullptr) Module().Options(spec);
    return spec;
}

int RunRenderModule(const CommandArgs& args, std::ostream& out, std::ostream& err) {
    if (Module().Run == nullptr) {
        err << "korvi-cli: render: " << Module().Problem << "\n";
        return kCliBadInput;
    }
    return Module().Run(args, out, err);
}

}  // namespace korvi
