// The whole calculation of the shipped examples and the benchmark sections by the plain
// iteration, capped so that a run stays short, and the cost of one convergence test
// (DirectSolveBench sets the default path beside the plain iteration). Counters: repeat
// (half-steps run), residual (the largest residual reached, W/(m*m)), converged (1 when the
// tolerance was met before the cap).

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "BenchSection.h"
#include "platform/headless/ScriptedUiServices.h"
#include "results/ResultsMonitor.h"
#include "solver/CanvasMonitor.h"
#include "solver/Calculate.h"
#include "solver/ConvergenceTest.h"
#include "solver/SectionCellMesh.h"

namespace korvi {
namespace {

constexpr int kRepeatCap = 2000;

void BM_Calculate(benchmark::State& state, const std::string& file) {
    auto ws = std::make_unique<TempField>();
    if (!LoadBenchSection(state, file, *ws)) return;
    ScriptedUiServices ui;
    ViewGeometry view;
    Canvas canvas(1024, 768);
    float residual = 0;
    for (auto _ : state) {
        ws->Computed = 0;
        ws->DirectSolve = 0;
        ws->MaxRepeat = kRepeatCap;
        CanvasMonitor shown(canvas, ui);
        ResultsMonitor monitor(view, ui, &canvas, shown);
        if (!Calculate(*ws, monitor).Computed()) {
            state.SkipWithError(ui.Messages().empty() ? "calculation failed" : ui.Messages().front().c_str());
            return;
        }
        state.PauseTiming();
        ConvergenceTest test;
        test.Prepare(*ws, ui, SectionNodeNetwork(*ws));
        test.Check(*ws, ws->TField1.data());
        residual = test.LargestResidual();
        state.ResumeTiming();
    }
    state.counters["repeat"] = ws->Repeat;
    state.counters["residual"] = residual;
    state.counters["converged"] = residual <= ws->Tolerance ? 1 : 0;
}

void BM_ConvergenceCheck(benchmark::State& state, const std::string& file) {
    auto ws = std::make_unique<TempField>();
    if (!LoadBenchSection(state, file, *ws)) return;
    ScriptedUiServices ui;
    ViewGeometry view;
    Canvas canvas(1024, 768);
    ws->MaxRepeat = 2;  // one iteration prepares every array the test reads
    CanvasMonitor shown(canvas, ui);
    ResultsMonitor monitor(view, ui, &canvas, shown);
    if (!Calculate(*ws, monitor).Computed()) {
        state.SkipWithError("calculation failed");
        return;
    }
    ConvergenceTest test;
    test.Prepare(*ws, ui, SectionNodeNetwork(*ws));
    for (auto _ : state) benchmark::DoNotOptimize(test.Check(*ws, ws->TField1.data()));
}

const char* const kSections[] = {"examples/plain-wall.kvd", "examples/wall-corner.kvd", "column-65k.kvd",
                                 "metal-profile.kvd", "masonry-slab-100k.kvd"};

const bool kRegistered = [] {
    for (const char* file : kSections) {
        benchmark::RegisterBenchmark(("BM_Calculate/" + std::string(file)).c_str(), BM_Calculate, std::string(file))
            ->Unit(benchmark::kMillisecond)
            ->Iterations(1);
        benchmark::RegisterBenchmark(("BM_ConvergenceCheck/" + std::string(file)).c_str(), BM_ConvergenceCheck,
                                     std::string(file))
            ->Unit(benchmark::kMicrosecond);
    }
    return true;
}();

}  // namespace
}  // namespace korvi
