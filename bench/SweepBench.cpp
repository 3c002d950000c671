// One full iteration of the solver (a row sweep over all mesh rows, then a column sweep over
// all mesh columns) on the benchmark sections: the plain per-line steps and the precomputed
// sweep plan; and the check sweeps after a direct solve. The counter per_node is the time of one iteration per computing node.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "document/ProjectFile.h"
#include "platform/headless/ScriptedUiServices.h"
#include "solver/BoundaryCheck.h"
#include "solver/CoordinatesCheck.h"
#include "solver/GeometricCheck.h"
#include "solver/InitialField.h"
#include "solver/MakeCoefficientArray.h"
#include "solver/MakeColumnMatrix.h"
#include "solver/MakeH_InforArray.h"
#include "solver/MakeRowMatrix.h"
#include "solver/MakeV_InforArray.h"
#include "solver/SweepColumn.h"
#include "solver/SectionCellMesh.h"
#include "solver/SweepPlan.h"
#include "solver/SweepRow.h"

namespace korvi {
namespace {

/// Loads a benchmark section and runs every step before the iteration. Returns the number of
/// computing nodes, or 0 after marking the benchmark as failed.
int PrepareSection(benchmark::State& state, const char* file, TempField& ws, ScriptedUiServices& ui) {
    MaterialCatalogue catalogue = MaterialCatalogue::Default();
    const std::string message =
        LoadProjectFile(std::string(KORVI_BENCH_SECTIONS_DIR) + "/" + file, ws, catalogue).Problem;
    ws.Computed = 0;
    const bool prepared = message.empty() && GeometricCheck(ws, ui) && CoordinatesCheck(ws, ui) &&
                          BoundaryCheck(ws, ui) && MakeV_InforArray(ws, ui) && MakeH_InforArray(ws, ui) &&
                          MakeCoefficientArray(ws, ui) && InitialField(ws, ui);
    int nodes = prepared ? 0 : -1;
    for (int col = 0; col < ws.COLUMS && nodes >= 0; ++col) nodes = MakeColumnMatrix(ws, ui, col, nodes);
    int rowNodes = nodes > 0 ? 0 : -1;
    for (int row = 0; row < ws.ROWS && rowNodes >= 0; ++row) rowNodes = MakeRowMatrix(ws, ui, row, rowNodes);
    if (nodes <= 0 || rowNodes != nodes) {
        state.SkipWithError((message.empty() && !ui.Messages().empty() ? ui.Messages().front() : message).c_str());
        return 0;
    }
    return nodes;
}

void ReportPerNode(benchmark::State& state, int nodes) {
    state.counters["nodes"] = nodes;
    state.counters["per_node"] = benchmark::Counter(
        nodes, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_PlainSweepIteration(benchmark::State& state, const char* file) {
    auto ws = std::make_unique<TempField>();
    ScriptedUiServices ui;
    const int nodes = PrepareSection(state, file, *ws, ui);
    if (nodes == 0) return;
    for (auto _ : state) {
        for (int row = 0, n = 0; row < ws->ROWS; ++row) n = SweepRow(*ws, ui, row, n);
        for (int col = 0, n = 0; col < ws->COLUMS; ++col) n = SweepColumn(*ws, ui, col, n);
        benchmark::DoNotOptimize(ws->TField1.data());
        benchmark::ClobberMemory();
    }
    ReportPerNode(state, nodes);
}

void BM_PlannedSweepIteration(benchmark::State& state, const char* file) {
    auto ws = std::make_unique<TempField>();
    ScriptedUiServices ui;
    const int nodes = PrepareSection(state, file, *ws, ui);
    if (nodes == 0) return;
    auto plan = std::make_unique<SweepPlan>();
    plan->Build(SectionNodeNetwork(*ws));
    for (auto _ : state) {
        plan->SweepRows(ws->TField1.data());
        plan->SweepColumns(ws->TField1.data());
        benchmark::DoNotOptimize(ws->TField1.data());
        benchmark::ClobberMemory();
    }
    ReportPerNode(state, nodes);
}

/// The sweeps that check a field after the direct solve: both passes in double precision, each
/// line planned as it is swept (on helper threads on the larger sections).
void BM_CheckSweeps(benchmark::State& state, const char* file) {
    auto ws = std::make_unique<TempField>();
    ScriptedUiServices ui;
    const int nodes = PrepareSection(state, file, *ws, ui);
    if (nodes == 0) return;
    const NodeNetwork network = SectionNodeNetwork(*ws);
    BasicLineSweeps<double> sweeps(network);
    std::vector<double> t(ws->TField1.begin(), ws->TField1.begin() + network.Cells());
    for (auto _ : state) {
        sweeps.SweepRowsThenColumns(t.data());
        benchmark::DoNotOptimize(t.data());
        benchmark::ClobberMemory();
    }
    ReportPerNode(state, nodes);
}

BENCHMARK_CAPTURE(BM_PlainSweepIteration, column_65k, "column-65k.kvd")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_PlainSweepIteration, metal_profile, "metal-profile.kvd")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_PlainSweepIteration, masonry_slab_100k, "masonry-slab-100k.kvd")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_PlannedSweepIteration, column_65k, "column-65k.kvd")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_PlannedSweepIteration, metal_profile, "metal-profile.kvd")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_PlannedSweepIteration, masonry_slab_100k, "masonry-slab-100k.kvd")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_CheckSweeps, column_65k, "column-65k.kvd")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_CheckSweeps, metal_profile, "metal-profile.kvd")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_CheckSweeps, masonry_slab_100k, "masonry-slab-100k.kvd")->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace korvi
