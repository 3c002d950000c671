// Loading and saving the benchmark sections: the checked load (scratch decode, checks, decode
// into the document's workspace) and the encoding written on every save.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "document/ProjectFile.h"

namespace korvi {
namespace {

// A failed read marks the benchmark as failed but still returns whatever is in bytes, so callers
// carry on; the marked state makes their timing loops run zero times.
std::vector<std::uint8_t> ReadSection(benchmark::State& state, const char* file) {
    std::vector<std::uint8_t> bytes;
    const std::string message = ReadProjectFile(std::string(KORVI_BENCH_SECTIONS_DIR) + "/" + file, bytes);
    if (!message.empty()) state.SkipWithError(message.c_str());
    return bytes;
}

void BM_LoadProject(benchmark::State& state, const char* file) {
    const std::vector<std::uint8_t> bytes = ReadSection(state, file);
    // Allocated once outside the loop, so the timing covers repeated loads into the same workspace
    // and not its allocation.
    auto workspace = std::make_unique<TempField>();
    MaterialCatalogue catalogue = MaterialCatalogue::Default();
    for (auto _ : state) {
        const std::string message = LoadProject(bytes, *workspace, catalogue);
        if (!message.empty()) {
            state.SkipWithError(message.c_str());
            // SkipWithError does not leave a running loop by itself, hence the explicit break.
            break;
        }
        benchmark::DoNotOptimize(workspace->TField1[0]);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}

void BM_EncodeProject(benchmark::State& state, const char* file) {
    const std::vector<std::uint8_t> bytes = ReadSection(state, file);
    auto workspace = std::make_unique<TempField>();
    MaterialCatalogue catalogue = MaterialCatalogue::Default();
    const std::string message = LoadProject(bytes, *workspace, catalogue);
    // No return is needed: after the error the loop below has no iterations, so a section that
    // failed to load is never encoded.
    if (!message.empty()) state.SkipWithError(message.c_str());
    for (auto _ : state) {
        // The image is created and destroyed in each iteration, so its allocation and release are
        // part of the measured time.
        std::vector<std::uint8_t> image = EncodeProject(*workspace, catalogue);
        benchmark::DoNotOptimize(image.data());
    }
    // Counts the size of the file read, not of image.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}

// The second argument only names the case, giving BM_LoadProject/column_65k; the third is passed
// as file.
BENCHMARK_CAPTURE(BM_LoadProject, column_65k, "column-65k.kvd");
BENCHMARK_CAPTURE(BM_LoadProject, metal_profile, "metal-profile.kvd");
BENCHMARK_CAPTURE(BM_LoadProject, masonry_slab_100k, "masonry-slab-100k.kvd");
BENCHMARK_CAPTURE(BM_EncodeProject, masonry_slab_100k, "masonry-slab-100k.kvd");

}  // namespace
}  // namespace korvi
