// Every command that reads a stored result checks it first: a result that cannot be trusted
// gives no number, and a field that stopped at the cap gives its numbers with exit status 3.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "CliTestFiles.h"
#include "support/SpoiltResults.h"
#include "document/CKorviDoc.h"
#include "model/BoundaryKind.h"
#include "platform/ConsoleUiServices.h"

namespace korvi {
namespace {

using testing::ExamplePath;
using testing::LoadedSection;
using testing::LoadExample;
using testing::Quoted;
using testing::RunProgram;
using testing::RunResult;
using testing::WorkPath;

/// The wall corner solved by korvi-cli, as a loaded section.
LoadedSection SolvedWallCorner() {
    const std::string solved = WorkPath("-solved.kvd");
    const RunResult r = RunProgram("solve --quiet " + Quoted(ExamplePath("wall-corner.kvd")) + " -o " + Quoted(solved));
    EXPECT_EQ(r.Status, 0) << r.Err;
    LoadedSection section;
    EXPECT_EQ(LoadProjectFile(solved, *section.Workspace, section.Catalogue).Problem, "");
    return section;
}

/// Every command that reads the stored result, with its options (OUT: the picture render writes).
const std::vector<std::string> kConsumers = {
    "psi", "psi --json", "summary", "summary --json", "dewpoint", "dewpoint --json",
    "points --x0 0 --dx 10 --nx 5 --y0 0 --dy 10 --ny 5", "render -o OUT",
};

std::string Command(const std::string& consumer, const std::string& kvd, const std::string& picture) {
    std::string command = consumer;
    if (const std::size_t out = command.find("OUT"); out != std::string::npos) command.replace(out, 3, Quoted(picture));
    const std::size_t space = command.find(' ');
    return space == std::string::npos ? command + " " + Quoted(kvd)
                                      : command.substr(0, space) + " " + Quoted(kvd) + command.substr(space);
}

using test::SpoiltResult;

class KorviCliSpoiltResult : public ::testing::TestWithParam<SpoiltResult> {};

TEST_P(KorviCliSpoiltResult, IsRefusedByEveryCommandThatReadsIt) {
    LoadedSection section = SolvedWallCorner();
    GetParam().spoil(*section.Workspace);
    const std::string kvd = WorkPath(".kvd");
    ASSERT_EQ(SaveProjectFile(kvd, *section.Workspace, section.Catalogue), "");
    const std::string picture = WorkPath(".png");
    for (const std::string& consumer : kConsumers) {
        std::filesystem::remove(picture);
        const RunResult r = RunProgram(Command(consumer, kvd, picture));
        EXPECT_EQ(r.Status, 1) << consumer << "\n" << r.Out << r.Err;
        EXPECT_EQ(r.Out, "") << consumer;
        EXPECT_NE(r.Err.find(kvd + ": the stored result cannot be used: "), std::string::npos) << consumer << r.Err;
        EXPECT_NE(r.Err.find(GetParam().problem), std::string::npos) << consumer << r.Err;
        EXPECT_NE(r.Err.find("calculate it again with 'korvi-cli solve " + kvd + " --in-place'"), std::string::npos)
            << consumer << r.Err;
        EXPECT_FALSE(std::filesystem::exists(picture)) << consumer;
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, KorviCliSpoiltResult, ::testing::ValuesIn(test::kSpoiltResults),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(KorviCliStoredResult, AFieldThatStoppedAtTheCapIsUsedWithTheWarningAndExitStatusThree) {
    // The plain iteration stopped after 100 counts, far from the solution: the file does not
    // say so, the stored field does.
    LoadedSection section = LoadExample("wall-corner.kvd");
    ViewGeometry view;
    ConsoleUiServices ui;
    auto doc = std::make_unique<CKorviDoc>(view, ui);
    doc->Workspace() = *section.Workspace;
    doc->Workspace().DirectSolve = 0;
    doc->Workspace().MaxRepeat = 100;
    ASSERT_EQ(doc->RunCalculation().End, CalculationEnd::StoppedAtCap);
    const std::string kvd = WorkPath(".kvd");
    ASSERT_EQ(SaveProjectFile(kvd, doc->Workspace(), section.Catalogue), "");

    const std::string picture = WorkPath(".png");
    for (const std::string& consumer : kConsumers) {
        const RunResult r = RunProgram(Command(consumer, kvd, picture));
        EXPECT_EQ(r.Status, 3) << consumer << "\n" << r.Err;
        EXPECT_NE(r.Out, "") << consumer;
        EXPECT_EQ(r.Err.rfind("korvi-cli: " + kvd + ": 保存的温度场未达到计算结束条件：最大热流残差 ", 0), 0u)
            << consumer << r.Err;
    }
    // Solved again, the same file is a result like any other.
    ASSERT_EQ(RunProgram("solve --quiet --in-place " + Quoted(kvd)).Status, 0);
    const RunResult again = RunProgram("psi " + Quoted(kvd));
    EXPECT_EQ(again.Status, 0);
    EXPECT_EQ(again.Err, "");
}

}  // namespace
}  // namespace korvi
