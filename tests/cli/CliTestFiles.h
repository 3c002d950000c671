#pragma once

#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "document/ProjectFile.h"
#include "model/MaterialCatalogue.h"
#include "solver/TempField.h"

namespace korvi::testing {

/// A file's whole content, or an empty string when it cannot be read.
inline std::string ReadText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

inline void WriteText(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

/// A scratch path unique to the running test (tests run in parallel processes).
inline std::string WorkPath(const std::string& suffix) {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "." + info->name();
    for (char& c : name) {
        if (c == '/') c = '_';
    }
    return std::string(KORVI_CLI_WORK_DIR) + "/" + name + suffix;
}

inline std::string ExamplePath(const std::string& file) { return std::string(KORVI_EXAMPLES_DIR) + "/" + file; }

/// A section read from a project file.
struct LoadedSection {
    std::unique_ptr<TempField> Workspace = std::make_unique<TempField>();
    MaterialCatalogue Catalogue = MaterialCatalogue::Default();
};

/// Loads a project file, failing the test when it cannot be read.
inline LoadedSection LoadExample(const std::string& file) {
    LoadedSection section;
    std::vector<std::uint8_t> bytes;
    EXPECT_EQ(ReadWholeFile(ExamplePath(file), bytes), "");
    ViewGeometry view;
    EXPECT_EQ(LoadProject(bytes, *section.Workspace, section.Catalogue, view), "");
    return section;
}

}  // namespace korvi::testing
