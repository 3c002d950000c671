/*
 * Forwards the render and report commands to a shared library that is opened on first use. Module
 * holds the library handle, Find looks up a command's two entry points in it, and Render and
 * Report each keep their own result. Failures are stored as text too, so they are not retried;
 * OptionsOf stays silent about them and RunOf prints the reason.
 */
#include "cli/RenderModule.h"

#include <dlfcn.h>

#include <filesystem>
#include <string>
#include <system_error>

#include "cli/CliApp.h"
#include "cli/render/RenderEntry.h"

namespace korvi {
namespace {

/// The loaded module, or the reason it could not be loaded.
struct RenderModule {
    void* Handle = nullptr;
    std::string Problem;
};

RenderModule Load() {
    RenderModule module;
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    const std::string path = (program.parent_path() / KORVI_RENDER_MODULE).string();
    // If the link could not be read, path has no directory, and dlopen would search the system's
    // library directories for a bare name; hence no attempt is made.
    module.Handle = error ? nullptr : dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (module.Handle == nullptr) {
        // Asked only after an actual dlopen, since otherwise dlerror would have nothing to say
        // about this failure.
        const char* reason = !error ? dlerror() : nullptr;
        module.Problem = "cannot load " + path + (reason != nullptr ? std::string(": ") + reason : std::string());
    }
    return module;
}

/// Loaded on first use, kept for the life of the process.
const RenderModule& Module() {
    // The static is initialised once, even with concurrent first calls, and the handle is never
    // closed, so the entry points stay valid.
    static const RenderModule module = Load();
    return module;
}

/// One command's entry points in the module, or the reason they cannot be had.
struct ModuleCommand {
    ModuleOptionsEntry* Options = nullptr;
    ModuleRunEntry* Run = nullptr;
    std::string Problem;
};

ModuleCommand Find(const char* optionsEntry, const char* runEntry) {
    ModuleCommand command;
    if (Module().Handle == nullptr) {
        command.Problem = Module().Problem;
        return command;
    }
    command.Options = reinterpret_cast<ModuleOptionsEntry*>(dlsym(Module().Handle, optionsEntry));
    command.Run = reinterpret_cast<ModuleRunEntry*>(dlsym(Module().Handle, runEntry));
    if (command.Options == nullptr || command.Run == nullptr) {
        const char* reason = dlerror();
        command.Problem = std::string("the module lacks ") + runEntry + (reason != nullptr ? std::string(": ") + reason : "");
        // Both are cleared if either is absent, so OptionsOf and RunOf can each test just their
        // own pointer.
        command.Options = nullptr;
        command.Run = nullptr;
    }
    return command;
}

const ModuleCommand& Render() {
    static const ModuleCommand command = Find(kRenderOptionsEntry, kRunRenderEntry);
    return command;
}

const ModuleCommand& Report() {
    static const ModuleCommand command = Find(kReportOptionsEntry, kRunReportEntry);
    return command;
}

OptionSpec OptionsOf(const ModuleCommand& command) {
    // The true asks for -o, which still holds when the module cannot supply the rest.
    OptionSpec spec{true, {}, {}};
    if (command.Options != nullptr) command.Options(spec);
    return spec;
}

int RunOf(const ModuleCommand& command, const char* name, const CommandArgs& args, std::ostream& out,
          std::ostream& err) {
    if (command.Run == nullptr) {
        err << "korvi-cli: " << name << ": " << command.Problem << "\n";
        return kCliBadInput;
    }
    return command.Run(args, out, err);
}

}  // namespace

OptionSpec RenderModuleOptions() { return OptionsOf(Render()); }

int RunRenderModule(const CommandArgs& args, std::ostream& out, std::ostream& err) {
    return RunOf(Render(), "render", args, out, err);
}

OptionSpec ReportModuleOptions() { return OptionsOf(Report()); }

int RunReportModule(const CommandArgs& args, std::ostream& out, std::ostream& err) {
    return RunOf(Report(), "report", args, out, err);
}

}  // namespace korvi
