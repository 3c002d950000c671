// End to end: `korvi-cli solve FILE -o OUT --quiet` as its own process beside its floor and
// beside the sparse factorisation of the same node equations, all in the same run (the machine
// is shared and noisy: compare the ratios), and `korvi-cli render --size 3840x2160` of the wall
// corner. Every time is the least of kRuns interleaved runs. Counters of BM_SolveEndToEnd:
//   cli_ms          korvi-cli solve, wall time from start to exit
//   cli_faults      the page faults of that process (minor and major)
//   roundtrip_ms    a process that only reads the project file and writes it (korvi-roundtrip)
//   assembly_ms     describing the node equations and laying them out (in this process)
//   multigrid_ms    the multigrid solve of them, the fastest solver here
//   ldlt_ms         the sparse LDLT factorisation and solve of the same equations
//   floor_ms        roundtrip + assembly + multigrid
//   cli_floor       cli_ms / floor_ms (the goal: at most 1.2)
//   cli_ldlt        cli_ms / ldlt_ms
// BM_RenderEndToEnd: render_ms (the render process's wall time) and png_bytes.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "document/ProjectFile.h"
#include "platform/headless/ScriptedUiServices.h"
#include "results/ResultsMonitor.h"
#include "solver/Calculate.h"
#include "solver/CanvasMonitor.h"
#include "solver/DirectSolve.h"
#include "solver/MultigridSolve.h"
#include "solver/NodeEquations.h"
#include "solver/SectionCellMesh.h"

extern "C" char** environ;

namespace korvi {
namespace {

constexpr int kRuns = 7;

using Clock = std::chrono::steady_clock;

double MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

/// What one child process came to.
struct ProcessRun {
    double ms = 0;
    long faults = 0;
};

/// Runs args as a process with its standard output on /dev/null; false after marking the
/// benchmark failed.
bool RunProcess(benchmark::State& state, std::vector<std::string> args, ProcessRun& run) {
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    const auto start = Clock::now();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    rusage usage{};
    if (spawned != 0 || wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        state.SkipWithError((args[0] + " failed").c_str());
        return false;
    }
    run.ms = MillisecondsSince(start);
    run.faults = usage.ru_minflt + usage.ru_majflt;
    return true;
}

void KeepLeast(const ProcessRun& run, ProcessRun& least) {
    if (least.ms == 0 || run.ms < least.ms) least = run;
}

void KeepLeast(double ms, double& least) {
    if (least == 0 || ms < least) least = ms;
}

std::string Scratch(const std::string& name) { return std::filesystem::temp_directory_path() / name; }

/// The section loaded and calculated once, so that its mesh is built; false after marking the
/// benchmark failed.
bool Prepare(benchmark::State& state, const std::string& path, TempField& ws) {
    MaterialCatalogue catalogue = MaterialCatalogue::Default();
    const std::string problem = LoadProjectFile(path, ws, catalogue).Problem;
    if (!problem.empty()) {
        state.SkipWithError(problem.c_str());
        return false;
    }
    ws.Computed = 0;
    ScriptedUiServices ui;
    ViewGeometry view;
    Canvas canvas(1024, 768);
    CanvasMonitor shown(canvas, ui);
    ResultsMonitor monitor(view, ui, &canvas, shown);
    if (!Calculate(ws, monitor).Computed()) {
        state.SkipWithError("calculation failed");
        return false;
    }
    return true;
}

void BM_SolveEndToEnd(benchmark::State& state, const std::string& path) {
    auto ws = std::make_unique<TempField>();
    if (!Prepare(state, path, *ws)) return;
    const std::string output = Scratch("korvi-bench-end-to-end.kvd");
    ProcessRun cli, roundtrip;
    double assembly = 0, multigrid = 0, ldlt = 0;
    for (auto _ : state) {
        for (int r = 0; r < kRuns; ++r) {
            ProcessRun run;
            if (!RunProcess(state, {KORVI_CLI_PATH, "solve", path, "-o", output, "--quiet"}, run)) return;
            KeepLeast(run, cli);
            if (!RunProcess(state, {KORVI_ROUNDTRIP_PATH, path, output}, run)) return;
            KeepLeast(run, roundtrip);

            auto start = Clock::now();
            NodeEquations eq;
            AssembleNodeEquations(SectionNodeNetwork(*ws), eq);
            KeepLeast(MillisecondsSince(start), assembly);

            std::vector<double> x;
            start = Clock::now();
            const MultigridOutcome outcome =
                SolveOnGrid(eq, {eq.MeshColumns, eq.MeshRows}, ws->MultigridBudget, {}, x);
            KeepLeast(MillisecondsSince(start), multigrid);
            start = Clock::now();
            const DirectSolveResult factorised = FactoriseAndSolve(eq, x);
            KeepLeast(MillisecondsSince(start), ldlt);
            if (outcome.Result != DirectSolveResult::Solved || factorised != DirectSolveResult::Solved) {
                state.SkipWithError("a solver did not solve");
                return;
            }
        }
        state.SetIterationTime(cli.ms / 1000);
    }
    std::filesystem::remove(output);
    const double floor = roundtrip.ms + assembly + multigrid;
    state.counters["cli_ms"] = cli.ms;
    state.counters["cli_faults"] = static_cast<double>(cli.faults);
    state.counters["roundtrip_ms"] = roundtrip.ms;
    state.counters["assembly_ms"] = assembly;
    state.counters["multigrid_ms"] = multigrid;
    state.counters["ldlt_ms"] = ldlt;
    state.counters["floor_ms"] = floor;
    state.counters["cli_floor"] = cli.ms / floor;
    state.counters["cli_ldlt"] = cli.ms / ldlt;
}

void BM_RenderEndToEnd(benchmark::State& state, const std::string& path) {
    const std::string solved = Scratch("korvi-bench-render.kvd");
    const std::string picture = Scratch("korvi-bench-render.png");
    ProcessRun run, render;
    if (!RunProcess(state, {KORVI_CLI_PATH, "solve", path, "-o", solved, "--quiet"}, run)) return;
    for (auto _ : state) {
        for (int r = 0; r < kRuns; ++r) {
            if (!RunProcess(state, {KORVI_CLI_PATH, "render", solved, "-o", picture, "--size", "3840x2160"}, run))
                return;
            KeepLeast(run, render);
        }
        state.SetIterationTime(render.ms / 1000);
    }
    state.counters["render_ms"] = render.ms;
    state.counters["png_bytes"] = static_cast<double>(std::filesystem::file_size(picture));
    std::filesystem::remove(solved);
    std::filesystem::remove(picture);
}

const bool kRegistered = [] {
    for (const char* name : {"metal-profile.kvd", "column-65k.kvd", "masonry-slab-100k.kvd"}) {
        benchmark::RegisterBenchmark((std::string("BM_SolveEndToEnd/") + name).c_str(), BM_SolveEndToEnd,
                                     std::string(KORVI_BENCH_SECTIONS_DIR) + "/" + name)
            ->Unit(benchmark::kMillisecond)
            ->UseManualTime()
            ->Iterations(1);
    }
    benchmark::RegisterBenchmark("BM_RenderEndToEnd/wall-corner.kvd", BM_RenderEndToEnd,
                                 std::string(KORVI_EXAMPLES_DIR) + "/wall-corner.kvd")
        ->Unit(benchmark::kMillisecond)
        ->UseManualTime()
        ->Iterations(1);
    return true;
}();

}  // namespace
}  // namespace korvi
