/*
 * Runs each example section found in the examples directory through loading, preparation, plan
 * building and one sweep iteration, and requires a finite temperature at every node. The directory
 * is listed when the tests are registered, so a new .kvd file there becomes a test without a
 * change here.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/headless/ScriptedUiServices.h"
#include "solver/SweepPlan.h"
#include "solver/SectionCellMesh.h"
#include "support/SectionBuilder.h"

namespace korvi::test {
namespace {

std::vector<std::string> ShippedExamples() {
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(KORVI_EXAMPLES_DIR)) {
        if (entry.path().extension() == ".kvd") files.push_back(entry.path().filename().string());
    }
    return files;
}

class ShippedExample : public ::testing::TestWithParam<std::string> {};

TEST_P(ShippedExample, PassesEveryCheckAndBuildsEveryArray) {
    auto ws = NewWorkspace();
    ScriptedUiServices ui;
    ASSERT_EQ(LoadSection(std::string(KORVI_EXAMPLES_DIR) + "/" + GetParam(), *ws), "");
    // An empty string means success. The message is read only when the assertion fails, so an
    // empty list is not indexed on success.
    ASSERT_EQ(PrepareSweeps(*ws, ui), "") << ui.Messages()[0];
    EXPECT_TRUE(ui.Messages().empty());
    auto plan = std::make_unique<SweepPlan>();
    plan->Build(SectionNodeNetwork(*ws));
    ASSERT_TRUE(SweepIteration(*ws, ui));
    for (int n = 0; n < ws->COLUMS * ws->ROWS; ++n) EXPECT_TRUE(std::isfinite(ws->TField1[static_cast<std::size_t>(n)]));
}

INSTANTIATE_TEST_SUITE_P(Examples, ShippedExample, ::testing::ValuesIn(ShippedExamples()), [](const auto& info) {
    // Test names may hold only letters, digits and underscores and must be unique, so files whose
    // names differ only in punctuation would clash.
    std::string name = info.param.substr(0, info.param.find('.'));
    for (char& c : name) c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return name;
});

}  // namespace
}  // namespace korvi::test
