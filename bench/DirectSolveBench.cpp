// The default calculation (multigrid solve, then the double-precision iteration and its test)
// beside the same path with the sparse factorisation in place of the multigrid and beside the
// plain iteration (the same double-precision sweeps from the initial field), on every benchmark
// section and every shipped example. One row per section; the time column is the default
// path's. Counters:
//   direct_s, direct_repeat, direct_residual   the default path: seconds, Repeat, the largest
//                                              residual of its last test, W/(m*m)
//   ldlt_s, ldlt_repeat                        the sparse factorisation's path
//   ldlt_ratio                                 direct_s / ldlt_s
//   plain_s, plain_repeat, plain_residual      the plain iteration, run to the tolerance on
//                                              column-65k and capped at 20000 counts elsewhere
//   reached                                    1 when the default path met the tolerance
//   speedup                                    plain_s / direct_s
//   cli_s                                      `korvi-cli solve FILE -o OUT --quiet` as its own
//                                              process: wall time from start to exit
//   solve_peak_mb                              resident memory the default path's calculation
//                                              adds at its peak (workspace and load included),
//                                              megabytes of 2^20 bytes
// The default path, the factorisation's and korvi-cli take the least of kRuns interleaved
// runs; the plain iteration runs once. Run it alone: the plain iteration of column-65k takes
// about a minute.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <malloc.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "document/ProjectFile.h"
#include "platform/headless/ScriptedUiServices.h"
#include "results/ResultsMonitor.h"
#include "solver/CanvasMonitor.h"
#include "solver/Calculate.h"

namespace korvi {
namespace {

extern "C" char** environ;

constexpr int kRuns = 5;
constexpr int kPlainCap = 20000;
constexpr int kUncapped = 1000000;  // the end-condition dialog's largest cap

/// A section to run and the cap of its plain iteration.
struct Section {
    std::string path;
    int plainCap;
};

std::vector<Section> Sections() {
    const std::string bench = KORVI_BENCH_SECTIONS_DIR;
    std::vector<Section> sections = {{bench + "/column-65k.kvd", kUncapped},
                                     {bench + "/metal-profile.kvd", kPlainCap},
                                     {bench + "/masonry-slab-100k.kvd", kPlainCap}};
    std::vector<std::string> examples;
    for (const auto& entry : std::filesystem::directory_iterator(KORVI_EXAMPLES_DIR)) {
        if (entry.path().extension() == ".kvd") examples.push_back(entry.path().string());
    }
    std::sort(examples.begin(), examples.end());
    for (const std::string& e : examples) sections.push_back({e, kPlainCap});
    return sections;
}

/// What one calculation came to.
struct Run {
    double seconds = 0;
    int repeat = 0;
    double residual = 0;  // the largest magnitude of the last test's residuals
    double tolerance = 0;
};

/// Loads the section without its stored result and calculates it by one path; false after
/// marking the benchmark failed.
bool Calculate(benchmark::State& state, const std::string& path, bool direct, int multigridBudget, int cap, Run& run) {
    auto ws = std::make_unique<TempField>();
    MaterialCatalogue catalogue = MaterialCatalogue::Default();
    const std::string message = LoadProjectFile(path, *ws, catalogue).Problem;
    if (!message.empty()) {
        state.SkipWithError(message.c_str());
        return false;
    }
    ws->Computed = 0;
    ws->DirectSolve = direct ? 1 : 0;
    ws->MultigridBudget = multigridBudget;
    ws->MaxRepeat = cap;
    ScriptedUiServices ui;
    Canvas canvas(1024, 768);
    ViewGeometry view;  // the progress is drawn at the section's saved scale, as the document shows it
    view.ChangeScale(ws->SavedScale);
    CanvasMonitor shown(canvas, ui);
    ResultsMonitor monitor(view, ui, &canvas, shown);
    const auto start = std::chrono::steady_clock::now();
    const CalculationReport report = korvi::Calculate(*ws, monitor);
    run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (!report.Computed()) {
        state.SkipWithError(ui.Messages().empty() ? "calculation failed" : ui.Messages().front().c_str());
        return false;
    }
    run.repeat = ws->Repeat;
    run.tolerance = ws->Tolerance;
    run.residual = 0;
    for (int i = 0; i < ws->Rects.Count; ++i) {
        run.residual = std::max(run.residual, static_cast<double>(std::fabs(ws->Residual[static_cast<std::size_t>(i)])));
    }
    return true;
}

/// Keeps the faster of two runs of one path.
void KeepFaster(const Run& run, Run& best) {
    if (best.seconds == 0 || run.seconds < best.seconds) best = run;
}

/// A "Vm...:" line of /proc/self/status in KiB, or 0.
double StatusKib(const std::string& field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind(field + ":", 0) == 0) return std::stod(line.substr(field.size() + 1));
    }
    return 0;
}

/// The resident memory one calculation adds at its peak: the process's high-water mark is
/// reset before it (and freed memory handed back), read after it.
template <typename Calculation>
double PeakMegabytesOf(Calculation calculation) {
    malloc_trim(0);
    std::ofstream("/proc/self/clear_refs") << "5";
    const double before = StatusKib("VmRSS");
    calculation();
    return (StatusKib("VmHWM") - before) / 1024.0;
}

/// What one korvi-cli process came to.
struct Process {
    double seconds = 0;
};

/// Runs `korvi-cli solve path -o (scratch) --quiet` and measures it; false after marking the
/// benchmark failed.
bool SolveInProcess(benchmark::State& state, const std::string& path, Process& process) {
    const std::string output = std::filesystem::temp_directory_path() / "korvi-bench-solve.kvd";
    std::vector<std::string> args = {KORVI_CLI_PATH, "solve", path, "-o", output, "--quiet"};
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    if (spawned != 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        state.SkipWithError("korvi-cli solve failed");
        return false;
    }
    process.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::filesystem::remove(output);
    return true;
}

void BM_DefaultBesidePlain(benchmark::State& state, const Section& section) {
    Run direct, factorised, plain;
    Process cli;
    double peak = 0;
    const int budget = TempField().MultigridBudget;
    for (auto _ : state) {
        for (int r = 0; r < kRuns; ++r) {
            Run run;
            if (!Calculate(state, section.path, true, budget, kUncapped, run)) return;
            KeepFaster(run, direct);
            if (!Calculate(state, section.path, true, 0, kUncapped, run)) return;
            KeepFaster(run, factorised);
            Process p;
            if (!SolveInProcess(state, section.path, p)) return;
            if (cli.seconds == 0 || p.seconds < cli.seconds) cli.seconds = p.seconds;
        }
        bool calculated = false;
        peak = PeakMegabytesOf([&] {
            Run run;
            calculated = Calculate(state, section.path, true, budget, kUncapped, run);
        });
        if (!calculated) return;
        state.SetIterationTime(direct.seconds);
        if (!Calculate(state, section.path, false, budget, section.plainCap, plain)) return;
    }
    state.counters["direct_s"] = direct.seconds;
    state.counters["direct_repeat"] = direct.repeat;
    state.counters["direct_residual"] = direct.residual;
    state.counters["ldlt_s"] = factorised.seconds;
    state.counters["ldlt_repeat"] = factorised.repeat;
    state.counters["ldlt_ratio"] = direct.seconds / factorised.seconds;
    state.counters["plain_s"] = plain.seconds;
    state.counters["plain_repeat"] = plain.repeat;
    state.counters["plain_residual"] = plain.residual;
    state.counters["reached"] = direct.residual <= direct.tolerance ? 1 : 0;
    state.counters["speedup"] = plain.seconds / direct.seconds;
    state.counters["cli_s"] = cli.seconds;
    state.counters["solve_peak_mb"] = peak;
}

const bool kRegistered = [] {
    // The calculation keeps its large arrays in the heap and never trims it (LargePageHeap):
    // PeakMegabytesOf hands the free memory back before each measured calculation, so that its
    // resident memory does not depend on the ones before it.
    for (const Section& section : Sections()) {
        const std::string name = std::filesystem::path(section.path).filename().string();
        benchmark::RegisterBenchmark(("BM_DefaultBesidePlain/" + name).c_str(), BM_DefaultBesidePlain, section)
            ->Unit(benchmark::kMillisecond)
            ->UseManualTime()
            ->Iterations(1);
    }
    return true;
}();

}  // namespace
}  // namespace korvi
