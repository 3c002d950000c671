// What a solved section costs after its solve, on the shipped examples and the benchmark
// sections: the evaluation at the end of a calculation (boundary temperatures and side heat
// flows, as ResultsMonitor::Evaluate makes them from the calculation's node equations) and
// the analysis the psi and summary commands print (AnalyseSection without its optional solves).

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "BenchSection.h"
#include "platform/headless/ScriptedUiServices.h"
#include "results/BoundaryTemp.h"
#include "results/SectionAnalysis.h"
#include "results/SideHeatFlow.h"
#include "results/SolveCopy.h"
#include "solver/SectionCellMesh.h"

namespace korvi {
namespace {

/// The section of file solved as korvi-cli solves it; nothing after marking the benchmark
/// failed.
std::unique_ptr<TempField> SolvedSection(benchmark::State& state, const std::string& file) {
    TempField section;
    if (!LoadBenchSection(state, file, section)) return nullptr;
    SolvedCopy solved = SolveCopy(section, {});
    if (!solved.Computed()) {
        state.SkipWithError(solved.Problem.c_str());
        return nullptr;
    }
    return std::move(solved.Workspace);
}

void BM_EvaluateResults(benchmark::State& state, const std::string& file) {
    const std::unique_ptr<TempField> ws = SolvedSection(state, file);
    if (!ws) return;
    ScriptedUiServices ui;
    // What ResultsMonitor::Evaluate does with the node equations the calculation told it.
    const NodeNetwork network = SectionNodeNetwork(*ws);
    for (auto _ : state) {
        benchmark::DoNotOptimize(MakeBoundaryTemp(*ws, ui, network.Mesh()));
        MakeSideHeatFlow(*ws);
    }
}

void BM_AnalyseSection(benchmark::State& state, const std::string& file) {
    const std::unique_ptr<TempField> ws = SolvedSection(state, file);
    if (!ws) return;
    for (auto _ : state) benchmark::DoNotOptimize(AnalyseSection(*ws, {}).Summary);
}

const bool kRegistered = [] {
    for (const char* name : {"examples/wall-corner.kvd", "metal-profile.kvd", "column-65k.kvd", "masonry-slab-100k.kvd"}) {
        benchmark::RegisterBenchmark((std::string("BM_EvaluateResults/") + name).c_str(), BM_EvaluateResults, name)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark((std::string("BM_AnalyseSection/") + name).c_str(), BM_AnalyseSection, name)
            ->Unit(benchmark::kMillisecond);
    }
    return true;
}();

}  // namespace
}  // namespace korvi
