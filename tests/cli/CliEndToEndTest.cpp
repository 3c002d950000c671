// Runs the korvi-cli program itself and checks its exit status and output.

#include <sys/wait.h>

#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "cli/CliTestFiles.h"

namespace korvi {
namespace {

using testing::ExamplePath;
using testing::ReadText;
using testing::WorkPath;
using testing::WriteText;

struct RunResult {
    int Status = -1;
    std::string Out;
    std::string Err;
};

/// Runs korvi-cli with arguments already quoted for the shell.
RunResult RunProgram(const std::string& arguments) {
    const std::string out = WorkPath(".out");
    const std::string err = WorkPath(".err");
    const std::string command =
        std::string("'") + KORVI_CLI_PATH + "' " + arguments + " >'" + out + "' 2>'" + err + "'";
    const int raw = std::system(command.c_str());
    RunResult result;
    if (raw != -1 && WIFEXITED(raw)) result.Status = WEXITSTATUS(raw);
    result.Out = ReadText(out);
    result.Err = ReadText(err);
    return result;
}

std::string Quoted(const std::string& path) { return "'" + path + "'"; }

/// One run: its arguments ({work} stands for a scratch prefix, {examples} for the examples
/// folder), the exit status and a piece of standard output or standard error it must show.
struct RunCase {
    const char* label;
    const char* arguments;
    int status;
    const char* outPart;
    const char* errPart;
};

void PrintTo(const RunCase& c, std::ostream* os) { *os << c.label; }

std::string Expand(std::string text) {
    const std::pair<std::string, std::string> names[] = {{"{work}", WorkPath("")}, {"{examples}", KORVI_EXAMPLES_DIR}};
    for (const auto& [name, value] : names) {
        for (std::size_t at; (at = text.find(name)) != std::string::npos;) text.replace(at, name.size(), value);
    }
    return text;
}

class KorviCliRun : public ::testing::TestWithParam<RunCase> {
protected:
    void SetUp() override {
        WriteText(WorkPath("-broken.json"), "{\"rectangles\": [");
        WriteText(WorkPath("-incomplete.json"), "{\"rectangles\": [], \"catalogue\": []}");
        WriteText(WorkPath("-short.kvd"), "\x01");
    }
};

TEST_P(KorviCliRun, ExitsWithItsStatusAndSaysWhy) {
    const RunCase& c = GetParam();
    const RunResult r = RunProgram(Expand(c.arguments));
    EXPECT_EQ(r.Status, c.status) << r.Err;
    EXPECT_NE(r.Out.find(c.outPart), std::string::npos) << r.Out;
    EXPECT_NE(r.Err.find(c.errPart), std::string::npos) << r.Err;
    if (c.status != 0) {
        EXPECT_EQ(r.Out, "");
    }
}

const RunCase kRunCases[] = {
    {"Help", "--help", 0, "Usage: korvi-cli COMMAND", ""},
    {"ShortHelp", "-h", 0, "Exit status:", ""},
    {"InfoHelp", "info --help", 0, "Usage: korvi-cli info FILE.kvd", ""},
    {"ExportHelp", "export -h", 0, "Usage: korvi-cli export FILE.kvd [-o FILE.json]", ""},
    {"ImportHelp", "import x.json --help", 0, "Usage: korvi-cli import FILE.json -o FILE.kvd", ""},
    {"Info", "info '{examples}/plain-wall.kvd'", 0, "Rectangles: 3", ""},
    {"ExportToStandardOutput", "export '{examples}/wall-corner.kvd'", 0, "\"rectangles\": [", ""},
    {"NoCommand", "", 2, "", "missing command"},
    {"UnknownCommand", "frobnicate x.kvd", 2, "", "unknown command 'frobnicate'"},
    {"UnknownOption", "info --verbose '{examples}/plain-wall.kvd'", 2, "", "unknown option '--verbose'"},
    {"InfoTakesNoOutput", "info '{examples}/plain-wall.kvd' -o x.txt", 2, "", "unknown option '-o'"},
    {"MissingFile", "info", 2, "", "info: missing FILE"},
    {"ExtraArgument", "export a.kvd b.kvd", 2, "", "unexpected argument 'b.kvd'"},
    {"ImportWithoutOutput", "import '{examples}/plain-wall.json'", 2, "", "import: missing -o FILE"},
    {"OutputWithoutName", "export '{examples}/plain-wall.kvd' -o", 2, "", "option '-o' needs a file name"},
    {"EmptyOutputName", "export '{examples}/plain-wall.kvd' --output=", 2, "", "needs a file name"},
    {"UnreadableFile", "info '{work}-absent.kvd'", 1, "", "-absent.kvd: "},
    {"RefusedProjectFile", "export '{work}-short.kvd'", 1, "", "-short.kvd: "},
    {"JsonIsNoProjectFile", "info '{examples}/plain-wall.json'", 1, "", "plain-wall.json: "},
    {"BadJson", "import '{work}-broken.json' -o '{work}.kvd'", 1, "", "bad JSON"},
    {"IncompleteJson", "import '{work}-incomplete.json' -o '{work}.kvd'", 1, "", "catalogue: expected 8 elements"},
    {"UnwritableOutput", "import '{examples}/plain-wall.json' -o '{work}-no-such-dir/x.kvd'", 1, "", "x.kvd: "},
};

INSTANTIATE_TEST_SUITE_P(Runs, KorviCliRun, ::testing::ValuesIn(kRunCases),
                         [](const auto& info) { return std::string(info.param.label); });

TEST(KorviCli, ExportThenImportGivesTheSameProjectFile) {
    const std::string json = WorkPath(".json");
    const std::string kvd = WorkPath(".kvd");
    ASSERT_EQ(RunProgram("export " + Quoted(ExamplePath("wall-corner.kvd")) + " -o " + Quoted(json)).Status, 0);
    EXPECT_EQ(ReadText(json), ReadText(ExamplePath("wall-corner.json")));
    ASSERT_EQ(RunProgram("import " + Quoted(json) + " --output " + Quoted(kvd)).Status, 0);
    EXPECT_EQ(ReadText(kvd), ReadText(ExamplePath("wall-corner.kvd")));
}

TEST(KorviCli, ImportReplacesAnExistingFile) {
    const std::string kvd = WorkPath(".kvd");
    WriteText(kvd, "old content");
    ASSERT_EQ(RunProgram("import " + Quoted(ExamplePath("plain-wall.json")) + " -o " + Quoted(kvd)).Status, 0);
    EXPECT_EQ(ReadText(kvd), ReadText(ExamplePath("plain-wall.kvd")));
}

TEST(KorviCli, RefusedImportLeavesTheOutputAlone) {
    const std::string json = WorkPath("-bad.json");
    const std::string kvd = WorkPath(".kvd");
    WriteText(json, "[]");
    WriteText(kvd, "old content");
    const RunResult r = RunProgram("import " + Quoted(json) + " -o " + Quoted(kvd));
    EXPECT_EQ(r.Status, 1);
    EXPECT_NE(r.Err.find("top level: expected an object"), std::string::npos) << r.Err;
    EXPECT_EQ(ReadText(kvd), "old content");
}

}  // namespace
}  // namespace korvi
