#pragma once

#include <benchmark/benchmark.h>

#include <string>

#include "solver/TempField.h"

namespace korvi {

/// The path of a benchmark's section: "examples/NAME" from the shipped examples, any other
/// name from bench/sections.
std::string BenchSectionPath(const std::string& file);

/// Loads a section into ws without its stored result (Computed cleared, so whatever the
/// benchmark runs starts from the section alone); false after marking the benchmark failed.
bool LoadBenchSection(benchmark::State& state, const std::string& file, TempField& ws);

}  // namespace korvi
