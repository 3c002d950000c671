// The automatic mesh on the shipped examples, the validation cases and the benchmark sections,
// at the default target (0.1 %) and at 0.01 %. The reference of each section is a solve of the
// same scheme with every cell of the last pass cut in four each way (computed once, outside the
// timing). Counters: nodes and finestCell (mm) of the last pass, passes, the conjugate-gradient
// steps of all passes (steps) and of the last (lastSteps), Q (W/m) and its
// estimated and true relative errors (percent), thetaSiMin (°C) and its estimated and true
// errors (K), bracketed (1 when both estimates are at or above the true errors). A section
// whose heat flow has no limit (first-kind sides of different temperatures meeting) has no
// reference and no estimate of Q.
//
// BM_CalculationMeshMemory solves one level of the masonry slab near a million nodes (1.17M), so
// that `/usr/bin/time -v build/bench/bench --benchmark_filter=Memory` gives the peak memory
// of a solve that size.

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>

#include "BenchSection.h"
#include "results/AutomaticMesh.h"

namespace korvi {
namespace {

/// The figures of one level of the section's calculation mesh, solved as a pass is (to the
/// residual the rounding of the finest graded meshes allows).
std::optional<CalculationMeshFigures> SolveLevel(const Rect& table, int level) {
    const CalculationMesh mesh = RefinedCalculationMesh(table, FirstCalculationMesh(table, MeshDesign::For(table)), level);
    const MeshSolve solve = SolveCalculationMesh(table, mesh, {});
    if (!solve.Problem.empty()) return std::nullopt;
    return ComputeMeshFigures(table, solve.Eq, solve.X);
}

/// The reference solve may take this many nodes, past the cap of the automatic mesh.
constexpr long long kReferenceNodes = 9000000;

void BM_AutomaticMesh(benchmark::State& state, const std::string& file, double percent) {
    auto ws = std::make_unique<TempField>();
    if (!LoadBenchSection(state, file, *ws)) return;
    AutoMeshTarget target;
    target.RelativeError = percent / 100;
    AutoMeshResult result;
    for (auto _ : state) {
        result = SolveOnAutomaticMesh(ws->Rects, target, nullptr);
        benchmark::ClobberMemory();
    }
    if (!result.Solved()) {
        state.SkipWithError(result.Problem.c_str());
        return;
    }
    const MeshPass& last = *result.Last();
    state.counters["nodes"] = static_cast<double>(last.Unknowns);
    state.counters["finestCell"] = last.FinestCell;
    state.counters["passes"] = static_cast<double>(result.Passes.size());
    int steps = 0;
    for (const MeshPass& pass : result.Passes) steps += pass.Iterations;
    state.counters["steps"] = steps;
    state.counters["lastSteps"] = last.Iterations;
    state.counters["reached"] = result.End == AutoMeshEnd::Reached;
    state.counters["Q"] = result.Figures.TotalHeatFlow();
    if (result.RelativeErrorOfQ) state.counters["estErrQ%"] = *result.RelativeErrorOfQ * 100;
    if (result.Figures.ThetaSiMin) state.counters["thetaSiMin"] = result.Figures.ThetaSiMin->Temp;
    if (result.ErrorOfTheta) state.counters["estErrThetaK"] = *result.ErrorOfTheta;
    const int level = last.Level + 2;
    if (result.TemperatureJump || last.Nodes * 16 > kReferenceNodes) return;
    const std::optional<CalculationMeshFigures> ref = SolveLevel(ws->Rects, level);
    if (!ref) return;
    const double trueQ = std::fabs(result.Figures.TotalHeatFlow() - ref->TotalHeatFlow()) / ref->TotalHeatFlow();
    state.counters["trueErrQ%"] = trueQ * 100;
    // Below 1e-9 of the heat flow both errors are rounding.
    bool bracketed = result.RelativeErrorOfQ && *result.RelativeErrorOfQ >= trueQ - 1e-9;
    if (result.Figures.ThetaSiMin && ref->ThetaSiMin) {
        const double trueTheta = std::fabs(result.Figures.ThetaSiMin->Temp - ref->ThetaSiMin->Temp);
        state.counters["trueErrThetaK"] = trueTheta;
        state.counters["refThetaSiMin"] = ref->ThetaSiMin->Temp;
        bracketed = bracketed && result.ErrorOfTheta && *result.ErrorOfTheta >= trueTheta - 1e-9;
    }
    state.counters["bracketed"] = bracketed;
}

void BM_CalculationMeshMemory(benchmark::State& state) {
    auto ws = std::make_unique<TempField>();
    if (!LoadBenchSection(state, "masonry-slab-100k.kvd", *ws)) return;
    const CalculationMesh first = FirstCalculationMesh(ws->Rects, MeshDesign::For(ws->Rects));
    int level = 0;
    while (NodesAtLevel(first, level + 1) <= 1200000) ++level;  // about a million
    for (auto _ : state) {
        const std::optional<CalculationMeshFigures> f = SolveLevel(ws->Rects, level);
        if (!f) state.SkipWithError("not solved");
    }
    state.counters["nodes"] = static_cast<double>(NodesAtLevel(first, level));
}

const char* const kSections[] = {
    "examples/wall-corner.kvd", "examples/plain-wall.kvd",          "examples/validation/iso10211-case1.kvd",
    "examples/validation/iso10211-case2.kvd", "metal-profile.kvd",  "column-65k.kvd",
    "masonry-slab-100k.kvd",  "examples/validation/iso10211-case2-coarse.kvd",
};

[[maybe_unused]] const bool kRegistered = [] {
    for (const char* file : kSections) {
        for (const double percent : {0.1, 0.01}) {
            benchmark::RegisterBenchmark((std::string("BM_AutomaticMesh/") + file + "/" + (percent == 0.1 ? "0.1%" : "0.01%")).c_str(),
                                         BM_AutomaticMesh, std::string(file), percent)
                ->Unit(benchmark::kMillisecond);
        }
    }
    benchmark::RegisterBenchmark("BM_CalculationMeshMemory", BM_CalculationMeshMemory)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1);
    return true;
}();

}  // namespace
}  // namespace korvi
