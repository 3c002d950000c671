// End to end: `korvi-cli solve FILE -o OUT --quiet` as its own process beside its floor, a
// process run the same way that only reads the file, builds the mesh, assembles the node
// equations, solves them with the multigrid and writes the field (korvi-floor), and beside the
// sparse factorisation of the same node equations, all in the same run; and `korvi-cli render
// --size 3840x2160` of the wall corner.
//
// The machine is shared and noisy: the two processes run in pairs, kRuns of them, each pair in
// the other order from the one before, so that load that comes and goes falls on both alike.
// Each time is given as the least and the median of its runs, and the ratio of the two
// processes also as the median of each pair's own ratio, which a load that changes between
// pairs does not move. Counters of BM_SolveEndToEnd:
//   cli_ms, cli_median_ms       korvi-cli solve, wall time from start to exit
//   cli_cpu_ms                  its processor time (user and system, all its threads), least
//   cli_faults                  the page faults of its fastest run (minor and major)
//   floor_ms, floor_median_ms   korvi-floor, the same way
//   floor_cpu_ms, floor_faults
//   cli_floor                   cli_ms / floor_ms (the goal: at most 1.2)
//   cli_floor_median            the median over the pairs of cli / floor
//   cli_floor_cpu               cli_cpu_ms / floor_cpu_ms (work done, whatever threads did it)
//   ldlt_ms, ldlt_median_ms     the sparse LDLT factorisation and solve of the same equations
//   cli_ldlt, floor_ldlt        cli_ms / ldlt_ms, floor_ms / ldlt_ms (least times)
//   cli_ldlt_median, floor_ldlt_median   the median over the rounds of each round's own ratio
//   roundtrip_ms                a process that only reads the project file and writes it
//   assembly_ms                 describing the node equations and laying them out (in this process)
//   multigrid_ms                the multigrid solve of them (in this process)
//   parts_ms                    roundtrip + assembly + multigrid, each least: the floor as a sum
//   load                        the 1-minute load average, the most seen at the start and the end
// BM_RenderEndToEnd: render_ms (the render process's wall time, least of kRenderRuns) and png_bytes.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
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

/// Pairs of processes per section: enough that the median ratio of a pair settles to within a
/// few per cent from one run of the benchmark to the next on a loaded machine (the shortest
/// section, some 15 ms a process, needs the most).
constexpr int kRuns = 81;
constexpr int kRenderRuns = 7;

using Clock = std::chrono::steady_clock;

double MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double Milliseconds(const timeval& t) { return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_usec) * 1e-3; }

/// What one child process came to.
struct ProcessRun {
    double ms = 0;
    double cpuMs = 0;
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
    run.cpuMs = Milliseconds(usage.ru_utime) + Milliseconds(usage.ru_stime);
    run.faults = usage.ru_minflt + usage.ru_majflt;
    return true;
}

/// The runs of one process or phase.
class Runs {
public:
    void Add(double ms) { ms_.push_back(ms); }
    void Add(const ProcessRun& run) {
        if (ms_.empty() || run.ms < Least()) fastest_ = run;
        ms_.push_back(run.ms);
        cpuMs_.push_back(run.cpuMs);
    }
    double Least() const { return *std::min_element(ms_.begin(), ms_.end()); }
    double Median() const { return MedianOf(ms_); }
    double LeastCpu() const { return *std::min_element(cpuMs_.begin(), cpuMs_.end()); }
    const ProcessRun& Fastest() const { return fastest_; }
    /// The median over the runs of this run's time over the same run of other.
    double MedianRatio(const Runs& other) const {
        std::vector<double> ratios;
        for (std::size_t k = 0; k < ms_.size() && k < other.ms_.size(); ++k) ratios.push_back(ms_[k] / other.ms_[k]);
        return MedianOf(ratios);
    }

private:
    static double MedianOf(std::vector<double> v) {
        std::sort(v.begin(), v.end());
        const std::size_t n = v.size();
        return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
    }

    std::vector<double> ms_, cpuMs_;
    ProcessRun fastest_;
};

double LoadAverage() {
    double load = 0;
    return getloadavg(&load, 1) == 1 ? load : 0;
}

/// A scratch file in memory where the system has a memory file system, so that the durable
/// save both processes make (a sync of the file and its folder) costs them no disk waits.
std::string Scratch(const std::string& name) {
    const std::filesystem::path memory = "/dev/shm";
    std::error_code error;
    return (std::filesystem::is_directory(memory, error) ? memory : std::filesystem::temp_directory_path()) / name;
}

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
    const std::string floorOutput = Scratch("korvi-bench-floor.kvd");
    const double loadAtStart = LoadAverage();
    Runs cli, floor, roundtrip, assembly, multigrid, ldlt;
    for (auto _ : state) {
        for (int r = 0; r < kRuns; ++r) {
            ProcessRun run;
            for (int k = 0; k < 2; ++k) {
                if ((k == 0) == (r % 2 == 0)) {
                    if (!RunProcess(state, {KORVI_CLI_PATH, "solve", path, "-o", output, "--quiet"}, run)) return;
                    cli.Add(run);
                } else {
                    if (!RunProcess(state, {KORVI_FLOOR_PATH, path, floorOutput}, run)) return;
                    floor.Add(run);
                }
            }
            if (!RunProcess(state, {KORVI_ROUNDTRIP_PATH, path, output}, run)) return;
            roundtrip.Add(run);

            auto start = Clock::now();
            NodeEquations eq;
            AssembleNodeEquations(SectionNodeNetwork(*ws), eq);
            assembly.Add(MillisecondsSince(start));

            std::vector<double> x;
            start = Clock::now();
            const MultigridOutcome outcome =
                SolveOnGrid(eq, {eq.MeshColumns, eq.MeshRows}, ws->MultigridBudget, {}, x);
            multigrid.Add(MillisecondsSince(start));
            start = Clock::now();
            const DirectSolveResult factorised = FactoriseAndSolve(eq, x);
            ldlt.Add(MillisecondsSince(start));
            if (outcome.Result != DirectSolveResult::Solved || factorised != DirectSolveResult::Solved) {
                state.SkipWithError("a solver did not solve");
                return;
            }
        }
        state.SetIterationTime(cli.Least() / 1000);
    }
    std::filesystem::remove(output);
    std::filesystem::remove(floorOutput);
    state.counters["cli_ms"] = cli.Least();
    state.counters["cli_median_ms"] = cli.Median();
    state.counters["cli_cpu_ms"] = cli.LeastCpu();
    state.counters["cli_faults"] = static_cast<double>(cli.Fastest().faults);
    state.counters["floor_ms"] = floor.Least();
    state.counters["floor_median_ms"] = floor.Median();
    state.counters["floor_cpu_ms"] = floor.LeastCpu();
    state.counters["floor_faults"] = static_cast<double>(floor.Fastest().faults);
    state.counters["cli_floor"] = cli.Least() / floor.Least();
    state.counters["cli_floor_median"] = cli.MedianRatio(floor);
    state.counters["cli_floor_cpu"] = cli.LeastCpu() / floor.LeastCpu();
    state.counters["ldlt_ms"] = ldlt.Least();
    state.counters["ldlt_median_ms"] = ldlt.Median();
    state.counters["cli_ldlt"] = cli.Least() / ldlt.Least();
    state.counters["floor_ldlt"] = floor.Least() / ldlt.Least();
    state.counters["cli_ldlt_median"] = cli.MedianRatio(ldlt);
    state.counters["floor_ldlt_median"] = floor.MedianRatio(ldlt);
    state.counters["roundtrip_ms"] = roundtrip.Least();
    state.counters["assembly_ms"] = assembly.Least();
    state.counters["multigrid_ms"] = multigrid.Least();
    state.counters["parts_ms"] = roundtrip.Least() + assembly.Least() + multigrid.Least();
    state.counters["load"] = std::max(loadAtStart, LoadAverage());
}

void BM_RenderEndToEnd(benchmark::State& state, const std::string& path) {
    const std::string solved = Scratch("korvi-bench-render.kvd");
    const std::string picture = Scratch("korvi-bench-render.png");
    ProcessRun run;
    Runs render;
    if (!RunProcess(state, {KORVI_CLI_PATH, "solve", path, "-o", solved, "--quiet"}, run)) return;
    for (auto _ : state) {
        for (int r = 0; r < kRenderRuns; ++r) {
            if (!RunProcess(state, {KORVI_CLI_PATH, "render", solved, "-o", picture, "--size", "3840x2160"}, run))
                return;
            render.Add(run);
        }
        state.SetIterationTime(render.Least() / 1000);
    }
    state.counters["render_ms"] = render.Least();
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
