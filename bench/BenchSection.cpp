/*
 * Resolves a section name to one of two compiled-in folders and loads that project file into the
 * caller's workspace.
 */
#include "BenchSection.h"

#include "document/ProjectFile.h"

namespace korvi {

std::string BenchSectionPath(const std::string& file) {
    // The prefix is nine characters long, so "examples/plain-wall.kvd" leaves "plain-wall.kvd".
    if (file.rfind("examples/", 0) == 0) return std::string(KORVI_EXAMPLES_DIR) + "/" + file.substr(9);
    return std::string(KORVI_BENCH_SECTIONS_DIR) + "/" + file;
}

bool LoadBenchSection(benchmark::State& state, const std::string& file, TempField& ws) {
    MaterialCatalogue catalogue = MaterialCatalogue::Default();
    const std::string message = LoadProjectFile(BenchSectionPath(file), ws, catalogue).Problem;
    // SkipWithError does not return from the benchmark, so callers must stop on false.
    if (!message.empty()) state.SkipWithError(message.c_str());
    ws.Computed = 0;
    return message.empty();
}

}  // namespace korvi
