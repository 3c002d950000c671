/*
 * Prepares the environment first, then creates the Qt application, which reads it while starting.
 */
#include "cli/render/GuiSession.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

namespace korvi {

std::unique_ptr<QGuiApplication> StartGuiSession() {
    // The 0 keeps a platform the caller has already set.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    if (!std::getenv("XDG_RUNTIME_DIR")) {
        const std::string runtime = "/tmp/korvi-cli-runtime-" + std::to_string(getuid());
        mkdir(runtime.c_str(), 0700);
        setenv("XDG_RUNTIME_DIR", runtime.c_str(), 0);
    }
    // Static because QGuiApplication keeps using argc and argv for its whole life.
    static int argc = 1;
    static char name[] = "korvi-cli";
    static char* argv[] = {name, nullptr};
    return std::make_unique<QGuiApplication>(argc, argv);
}

}  // namespace korvi
