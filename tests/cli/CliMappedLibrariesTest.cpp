// Which shared libraries a korvi-cli process has mapped when it ends: only `render` may load
// Qt. The program runs under ptrace, stopped at its exit while its memory map is still there.

#include <signal.h>
#include <sys/ptrace.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "cli/CliTestFiles.h"

namespace korvi::testing {
namespace {

/// The files mapped into korvi-cli run with arguments, read at its exit, and its exit status.
struct MappedRun {
    std::set<std::string> Files;
    int Status = -1;
};

MappedRun RunAndReadMaps(std::vector<std::string> arguments) {
    MappedRun run;
    arguments.insert(arguments.begin(), KORVI_CLI_PATH);
    std::vector<char*> argv;
    for (std::string& a : arguments) argv.push_back(a.data());
    argv.push_back(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
        ptrace(PTRACE_TRACEME, 0, nullptr, nullptr);
        // The leak check of a sanitizer build stops the process's threads by ptrace itself,
        // which a traced process cannot: it is not what this test looks at.
        setenv("ASAN_OPTIONS", "detect_leaks=0", 1);
        execv(argv[0], argv.data());
        _exit(127);
    }
    int status = 0;
    if (waitpid(pid, &status, 0) != pid || !WIFSTOPPED(status)) return run;  // stopped at exec
    ptrace(PTRACE_SETOPTIONS, pid, nullptr, reinterpret_cast<void*>(PTRACE_O_TRACEEXIT));
    int signal = 0;
    for (;;) {
        ptrace(PTRACE_CONT, pid, nullptr, reinterpret_cast<void*>(static_cast<long>(signal)));
        if (waitpid(pid, &status, 0) != pid) return run;
        if (WIFEXITED(status) || WIFSIGNALED(status)) break;
        signal = 0;
        if (status >> 8 == (SIGTRAP | (PTRACE_EVENT_EXIT << 8))) {
            std::ifstream maps("/proc/" + std::to_string(pid) + "/maps");
            std::string line;
            while (std::getline(maps, line)) {
                const auto slash = line.find('/');
                if (slash != std::string::npos) run.Files.insert(line.substr(slash));
            }
        } else if (WSTOPSIG(status) != SIGTRAP) {
            signal = WSTOPSIG(status);  // the program's own signals go through
        }
    }
    run.Status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

bool MapsQt(const MappedRun& run) {
    for (const std::string& file : run.Files) {
        if (file.find("libQt") != std::string::npos) return true;
    }
    return false;
}

TEST(KorviCliLibraries, SolveMapsNoQtLibraryAndRenderDoes) {
    const std::string solved = WorkPath(".kvd");
    const MappedRun solve = RunAndReadMaps({"solve", ExamplePath("plain-wall.kvd"), "-o", solved, "--quiet"});
    ASSERT_EQ(solve.Status, 0);
    ASSERT_FALSE(solve.Files.empty()) << "the memory map was not read";
    EXPECT_FALSE(MapsQt(solve));
    for (const std::string& file : solve.Files) EXPECT_EQ(file.find("korvi-render"), std::string::npos) << file;

    // The check itself sees Qt where it is loaded.
    const MappedRun render = RunAndReadMaps({"render", solved, "-o", WorkPath(".png")});
    ASSERT_EQ(render.Status, 0);
    EXPECT_TRUE(MapsQt(render));
}

TEST(KorviCliLibraries, NoCommandButRenderMapsQt) {
    const std::string example = ExamplePath("plain-wall.kvd");
    const std::vector<std::vector<std::string>> commands = {
        {"--help"}, {"info", example}, {"export", example}, {"solve", "--help"}};
    for (const auto& command : commands) {
        const MappedRun run = RunAndReadMaps(command);
        ASSERT_EQ(run.Status, 0) << command[0];
        ASSERT_FALSE(run.Files.empty()) << command[0];
        EXPECT_FALSE(MapsQt(run)) << command[0];
    }
}

}  // namespace
}  // namespace korvi::testing
