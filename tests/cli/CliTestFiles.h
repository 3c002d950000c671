#pragma once

#include <sys/wait.h>

#include <cstdlib>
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

/// A path quoted for the shell.
inline std::string Quoted(const std::string& path) { return "'" + path + "'"; }

/// The outcome of one run of korvi-cli.
struct RunResult {
    int Status = -1;
    std::string Out;
    std::string Err;
};

/// Runs korvi-cli with arguments already quoted for the shell; prefix is shell text put
/// before the program (a "ulimit", say).
inline RunResult RunProgram(const std::string& arguments, const std::string& prefix = "") {
    const std::string out = WorkPath(".out");
    const std::string err = WorkPath(".err");
    const std::string command =
        prefix + "'" + KORVI_CLI_PATH + "' " + arguments + " >" + Quoted(out) + " 2>" + Quoted(err);
    const int raw = std::system(command.c_str());
    RunResult result;
    if (raw != -1 && WIFEXITED(raw)) result.Status = WEXITSTATUS(raw);
    result.Out = ReadText(out);
    result.Err = ReadText(err);
    return result;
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
    EXPECT_EQ(LoadProjectFile(ExamplePath(file), *section.Workspace, section.Catalogue).Problem, "");
    return section;
}

}  // namespace korvi::testing
