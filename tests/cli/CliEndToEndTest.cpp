// Runs the korvi-cli program itself and checks its exit status and output.

#include <sys/wait.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "cli/CliTestFiles.h"
#include "cli/JsonFloat.h"
#include "document/ProjectFile.h"
#include "platform/Format.h"
#include "support/PlainWallFaults.h"

namespace korvi {
namespace {

using testing::ExamplePath;
using testing::Quoted;
using testing::ReadText;
using testing::RunProgram;
using testing::RunResult;
using testing::WorkPath;
using testing::WriteText;

/// One run: its arguments ({work} stands for a scratch prefix, {examples} for the examples
/// folder), the exit status and a piece of standard output or standard error it must show.
struct RunCase {
    // Becomes the last part of the test's name, so it must be unique in the table and hold nothing
    // but letters, digits and underscores.
    const char* label;
    // Paths stand in single quotes, so that a folder name with a space still arrives as one
    // argument once the placeholders are filled in.
    const char* arguments;
    // In the table, 0 is success, 1 a file or its content that was refused, and 2 a wrong command
    // line. Status 3, for a solve stopped at its cap, has its own tests further down.
    int status;
    // An empty string is found in any output, so "" here demands nothing by itself.
    const char* outPart;
    const char* errPart;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// RunCase. Without it a failing case would be shown as raw bytes instead of its label.
void PrintTo(const RunCase& c, std::ostream* os) { *os << c.label; }

// Fills in the placeholders when the test runs, because the table is a static array of literals
// while the scratch prefix comes from a call. The cases count on WorkPath(suffix) being
// WorkPath("") followed by the suffix: SetUp writes WorkPath("-broken.json") and a case reads
// {work}-broken.json.
std::string Expand(std::string text) {
    const std::pair<std::string, std::string> names[] = {{"{work}", WorkPath("")}, {"{examples}", KORVI_EXAMPLES_DIR}};
    for (const auto& [name, value] : names) {
        // The search starts again from the front after each replacement, so a name may occur
        // several times, as {work} does in the BadJson case. A value must not contain the name it
        // replaces, or the loop would not end.
        for (std::size_t at; (at = text.find(name)) != std::string::npos;) text.replace(at, name.size(), value);
    }
    return text;
}

class KorviCliRun : public ::testing::TestWithParam<RunCase> {
protected:
    // Writes the refused inputs anew before each case, so a case can run alone, in any order or in
    // a process of its own.
    void SetUp() override {
        // Cut off inside an array, so the parser itself fails. The next file parses, and is
        // refused later because its catalogue holds 0 elements instead of 8.
        WriteText(WorkPath("-broken.json"), "{\"rectangles\": [");
        WriteText(WorkPath("-incomplete.json"), "{\"rectangles\": [], \"catalogue\": []}");
        // A file of one byte: it can be opened, so the refusal concerns its content and not a
        // missing file.
        WriteText(WorkPath("-short.kvd"), "\x01");
    }
};

// Searches both streams for the expected pieces. Since an empty piece matches anything, a
// successful case with "" as errPart does not require standard error to be empty.
TEST_P(KorviCliRun, ExitsWithItsStatusAndSaysWhy) {
    const RunCase& c = GetParam();
    const RunResult r = RunProgram(Expand(c.arguments));
    EXPECT_EQ(r.Status, c.status) << r.Err;
    EXPECT_NE(r.Out.find(c.outPart), std::string::npos) << r.Out;
    EXPECT_NE(r.Err.find(c.errPart), std::string::npos) << r.Err;
    // A failed run must leave standard output empty, so that a script reading it never takes half
    // a result for a whole one.
    if (c.status != 0) {
        EXPECT_EQ(r.Out, "");
    }
}

// Some cases pin the order of the checks. RenderBadSize and RenderUnsolved name the same unsolved
// file, yet the first ends with 2 and the second with 1: the options are judged before the file's
// missing result. ExtraArgument likewise ends with 2 and complains about the second name, not
// about reading the first.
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
    {"SolveHelp", "solve --help", 0, "Usage: korvi-cli solve FILE.kvd", ""},
    {"SolveWithoutSaving", "solve --quiet '{examples}/plain-wall.kvd'", 0, "Repeat = ", ""},
    {"SolveDirectlyByDefault", "solve --quiet '{examples}/wall-corner.kvd'", 0,
     "Repeat = 2\nMethod: direct solve, checked by the iteration, ", ""},
    {"SolveByThePlainIteration", "solve --quiet --iterate '{examples}/wall-corner.kvd'", 0,
     "\nMethod: plain iteration, ", ""},
    {"SolveBothTargets", "solve '{examples}/plain-wall.kvd' -o x.kvd --in-place", 2, "", "either -o"},
    {"SolveToleranceNotANumber", "solve '{examples}/plain-wall.kvd' --tolerance abc", 2, "", "--tolerance: not a number"},
    {"SolveToleranceOutOfRange", "solve '{examples}/plain-wall.kvd' --tolerance=0.5", 2, "", "out of range"},
    {"SolveMaxRepeatOutOfRange", "solve '{examples}/plain-wall.kvd' --max-repeat 10", 2, "", "out of range"},
    {"SolveMaxRepeatBeyondItsType", "solve '{examples}/plain-wall.kvd' --max-repeat 99999999999", 2, "",
     "--max-repeat: out of range: '99999999999'"},
    {"SolveMaxRepeatFraction", "solve '{examples}/plain-wall.kvd' --max-repeat 1.5", 2, "",
     "--max-repeat: not a whole number: '1.5'"},
    {"SolveToleranceBeyondDouble", "solve '{examples}/plain-wall.kvd' --tolerance 1e999", 2, "",
     "--tolerance: out of range: '1e999'"},
    {"SolveUnreadableFile", "solve '{work}-absent.kvd'", 1, "", "-absent.kvd"},
    {"RenderHelp", "render -h", 0, "Usage: korvi-cli render FILE.kvd -o PICTURE.png", ""},
    {"RenderWithoutOutput", "render '{examples}/plain-wall.kvd'", 2, "", "render: missing -o FILE"},
    {"RenderUnsolved", "render '{examples}/plain-wall.kvd' -o '{work}.png'", 1, "", "holds no result"},
    {"RenderBadSize", "render '{examples}/plain-wall.kvd' -o '{work}.png' --size 800", 2, "", "--size"},
    {"PointsHelp", "points --help", 0, "Usage: korvi-cli points FILE.kvd --x0 X0", ""},
    {"PointsUnsolved", "points '{examples}/wall-corner.kvd' --x0 0 --dx 1 --nx 1 --y0 0 --dy 1 --ny 1", 1, "",
     "holds no result"},
    {"PointsNotANumber", "points '{examples}/wall-corner.kvd' --x0 nan --dx 1 --nx 1 --y0 0 --dy 1 --ny 1", 2, "",
     "--x0: not a number"},
    {"PointsMissingCount", "points '{examples}/wall-corner.kvd' --x0 0 --dx 1 --nx 1 --y0 0 --dy 1", 2, "",
     "missing --ny"},
    {"ReportHelp", "report --help", 0, "Usage: korvi-cli report FILE.kvd -o REPORT.pdf|REPORT.html", ""},
    {"ReportWithoutOutput", "report '{examples}/wall-corner.kvd'", 2, "", "report: missing -o FILE"},
    {"ReportOfAnotherFormat", "report '{examples}/wall-corner.kvd' -o '{work}.png'", 2, "",
     "the report is written as .pdf or .html"},
    {"ReportIndoorNotANumber", "report '{examples}/wall-corner.kvd' -o '{work}.pdf' --indoor warm", 2, "",
     "--indoor: not a number: 'warm'"},
    {"ReportUnsolved", "report '{examples}/wall-corner.kvd' -o '{work}.pdf'", 1, "", "holds no result"},
};

// The label completes the name, for example Runs/KorviCliRun.ExitsWithItsStatusAndSaysWhy/BadJson,
// which can be given to --gtest_filter to run one case.
INSTANTIATE_TEST_SUITE_P(Runs, KorviCliRun, ::testing::ValuesIn(kRunCases),
                         [](const auto& info) { return std::string(info.param.label); });

// Compares both directions byte for byte with the shipped pair of examples. A change to either
// format, even to spacing or number formatting in the JSON, therefore has to be carried into
// wall-corner.json or wall-corner.kvd as well.
TEST(KorviCli, ExportThenImportGivesTheSameProjectFile) {
    const std::string json = WorkPath(".json");
    const std::string kvd = WorkPath(".kvd");
    ASSERT_EQ(RunProgram("export " + Quoted(ExamplePath("wall-corner.kvd")) + " -o " + Quoted(json)).Status, 0);
    EXPECT_EQ(ReadText(json), ReadText(ExamplePath("wall-corner.json")));
    // Uses the long spelling --output where the export above used -o, so both are seen to work.
    ASSERT_EQ(RunProgram("import " + Quoted(json) + " --output " + Quoted(kvd)).Status, 0);
    EXPECT_EQ(ReadText(kvd), ReadText(ExamplePath("wall-corner.kvd")));
}

// Asks for x = −50, 0 and 50 at y = 50. The step --dy 0 is accepted because the grid has a single
// row.
TEST(KorviCli, PointsOfTheSolvedWallCornerAsCsv) {
    const std::string solved = WorkPath(".kvd");
    ASSERT_EQ(RunProgram("solve --quiet " + Quoted(ExamplePath("wall-corner.kvd")) + " -o " + Quoted(solved)).Status, 0);
    const RunResult r = RunProgram("points " + Quoted(solved) + " --x0 -50 --dx 50 --nx 3 --y0 50 --dy 0 --ny 1 --csv");
    ASSERT_EQ(r.Status, 0) << r.Err;
    // x = −50 lies outside the section; x = 0 on the outside air's side gets its heat flux.
    const std::string head = "Y,X,T,HF\n50,0,";
    // Comparing at position 0 fixes the header as the first line and x = 0 as the first point, so
    // nothing may be printed for x = −50, not even an empty row.
    ASSERT_EQ(r.Out.compare(0, head.size(), head), 0) << r.Out;
    // Three line ends: the header, the row for x = 0 and the row for x = 50.
    EXPECT_EQ(std::count(r.Out.begin(), r.Out.end(), '\n'), 3);
    EXPECT_NE(r.Out.find("\n50,50,"), std::string::npos) << r.Out;
    EXPECT_EQ(r.Out.back(), '\n');
    // The last character is the line end, so the one before it closes the row of x = 50. A comma
    // there means that the HF column is present but empty.
    EXPECT_EQ(r.Out[r.Out.size() - 2], ',');  // the point inside has no heat flux
}

// Comparing the whole file shows that the old text is replaced, neither kept in front nor left
// over at the end.
TEST(KorviCli, ImportReplacesAnExistingFile) {
    const std::string kvd = WorkPath(".kvd");
    WriteText(kvd, "old content");
    ASSERT_EQ(RunProgram("import " + Quoted(ExamplePath("plain-wall.json")) + " -o " + Quoted(kvd)).Status, 0);
    EXPECT_EQ(ReadText(kvd), ReadText(ExamplePath("plain-wall.kvd")));
}

// Solves the same example twice, once as text and once as JSON, and rebuilds the text from the
// JSON numbers. The JSON must therefore carry enough digits to print the same figures, and both
// runs must reach the same result.
TEST(KorviCli, SolveJsonCarriesTheReportAndTheSideFlowsOfThePlainTable) {
    const RunResult plain = RunProgram("solve " + Quoted(ExamplePath("wall-corner.kvd")));
    const RunResult json = RunProgram("solve --json " + Quoted(ExamplePath("wall-corner.kvd")));
    ASSERT_EQ(json.Status, 0) << json.Err;
    EXPECT_EQ(json.Err, "");
    const Json report = Json::parse(json.Out);  // throws, failing the test, on anything but JSON
    EXPECT_EQ(report.at("end"), "converged");
    // The same count that the text output gives as "Repeat = 2" in the SolveDirectlyByDefault
    // case.
    EXPECT_EQ(report.at("halfSteps"), 2);
    EXPECT_EQ(report.at("path"), "direct");
    // Which solver takes a section this small is the direct path's own choice; one of them does.
    EXPECT_TRUE(report.at("directMethod") == "multigrid" || report.at("directMethod") == "factorisation")
        << report.at("directMethod");
    EXPECT_EQ(report.at("maxRepeat"), 800000);
    // Read back as float, because 5e-6f and the double 5e-6 are different numbers and a comparison
    // in double could fail on that alone.
    EXPECT_EQ(report.at("tolerance").get<float>(), 5e-6f);
    EXPECT_LE(report.at("largestResidual").get<double>(), report.at("tolerance").get<double>());
    EXPECT_GE(report.at("seconds").get<double>(), 0.0);

    // The plain run prints the same test's lines and table: the JSON's numbers give them again.
    const std::string testLine = Format("最大热流残差为 %10.7f 出现在 %3d 个矩形区域", report.at("largestResidual").get<double>(),
                                        report.at("largestResidualRect").get<int>());
    EXPECT_NE(plain.Out.find(testLine), std::string::npos) << testLine;
    const std::string flowLine = Format("第三类边界热流： %10.5f  %10.5f", report.at("thirdKindInflow").get<double>(),
                                        report.at("thirdKindOutflow").get<double>());
    EXPECT_NE(plain.Out.find(flowLine), std::string::npos) << flowLine;
    std::string table;
    // The rows are joined in the order of the array, so sideFlows has to list the sides in the
    // order of the printed table.
    for (const Json& side : report.at("sideFlows")) {
        // This format repeats that of the program's table. A changed width or number of decimals
        // there has to be changed here too.
        table += Format("%4d  %-6s %7.2f %6.2f %11.3f %11.4f %7.4f %9.2f\n", side.at("rect").get<int>(),
                        side.at("side").get<std::string>().c_str(), side.at("Tf").get<double>(),
                        side.at("alpha").get<double>(), side.at("surfaceTemp").get<double>(),
                        side.at("q").get<double>(), side.at("Q").get<double>(), side.at("share").get<double>());
    }
    table += Format("TotalInflow  %.4f W/m\nTotalOutflow %.4f W/m\n", report.at("TotalInflow").get<double>(),
                    report.at("TotalOutflow").get<double>());
    // Guards the table comparison: if both outputs lost a side, the tables would still agree.
    EXPECT_EQ(report.at("sideFlows").size(), 6u);
    const std::size_t header = plain.Out.find("rect  side");
    ASSERT_NE(header, std::string::npos);
    // Takes all text from the line after the header to the end of the output, so the totals must
    // be the last thing a plain solve prints.
    EXPECT_EQ(plain.Out.substr(plain.Out.find('\n', header) + 1), table);
}

// Follows one file through solve, info and render. Leaving out --quiet and choosing --iterate
// makes the run print its geometry check and its progress lines.
TEST(KorviCli, SolveSavesTheSolvedProjectAndRenderDrawsIt) {
    const std::string solved = WorkPath(".kvd");
    const RunResult solve =
        RunProgram("solve --iterate " + Quoted(ExamplePath("wall-corner.kvd")) + " -o " + Quoted(solved));
    ASSERT_EQ(solve.Status, 0) << solve.Err;
    EXPECT_NE(solve.Out.find("检查各个矩形的几何条件\n"), std::string::npos);
    // The progress line of the 100th step: the plain iteration needs at least that many steps
    // here, where the direct path ends after 2.
    EXPECT_NE(solve.Out.find("第  100 次计算结果"), std::string::npos);
    EXPECT_NE(solve.Out.find("Repeat = "), std::string::npos);
    EXPECT_NE(solve.Out.find("Method: plain iteration, "), std::string::npos);
    EXPECT_NE(solve.Out.find("TotalOutflow"), std::string::npos);
    // Progress belongs to standard output; a successful solve leaves standard error empty.
    EXPECT_EQ(solve.Err, "");
    EXPECT_NE(RunProgram("info " + Quoted(solved)).Out.find("Computed: 1"), std::string::npos);

    const std::string picture = WorkPath(".png");
    const RunResult render = RunProgram("render " + Quoted(solved) + " -o " + Quoted(picture) +
                                        " --size 320x240 --isotherm 5 --low -10 --high 20");
    ASSERT_EQ(render.Status, 0) << render.Err;
    // A PNG file begins with the byte 0x89 followed by the letters PNG, hence the three characters
    // from position 1.
    EXPECT_EQ(ReadText(picture).substr(1, 3), "PNG");
}

// Covers --in-place both ways: a refused section must leave the file as it was, and a good one
// must come back solved under the same name.
TEST(KorviCli, SolveInPlaceWritesTheResultBackAndAFailedCheckGoesToStandardError) {
    const std::string json = WorkPath(".json");
    const std::string kvd = WorkPath(".kvd");
    std::string overlapping = ReadText(ExamplePath("plain-wall.json"));
    // Both strings are 10 characters long, and the first match is the one replaced. Should the
    // example no longer contain the text, find returns npos and replace throws, so the test fails
    // instead of solving an unchanged wall.
    overlapping.replace(overlapping.find("\"X1\": 20.0"), 10, "\"X1\": 10.0");  // the concrete overlaps the plaster
    WriteText(json, overlapping);
    // The import accepts the overlap; the geometry is checked when the section is solved.
    ASSERT_EQ(RunProgram("import " + Quoted(json) + " -o " + Quoted(kvd)).Status, 0);
    // Input and output are the same file here, so its bytes are kept in order to prove that the
    // failed run did not write to it.
    const std::string before = ReadText(kvd);
    const RunResult r = RunProgram("solve --quiet --in-place " + Quoted(kvd));
    EXPECT_EQ(r.Status, 1);
    EXPECT_NE(r.Err.find("第 0 个矩形与第 1 个矩形有交叉 !"), std::string::npos) << r.Err;
    EXPECT_NE(r.Err.find("GeomatricCheck Fail"), std::string::npos);
    EXPECT_EQ(ReadText(kvd), before);

    // Puts the unchanged wall in place of the overlapping one, so that the second half starts from
    // a section that can be solved.
    ASSERT_EQ(RunProgram("import " + Quoted(ExamplePath("plain-wall.json")) + " -o " + Quoted(kvd)).Status, 0);
    ASSERT_EQ(RunProgram("solve --quiet --in-place " + Quoted(kvd)).Status, 0);
    EXPECT_NE(RunProgram("info " + Quoted(kvd)).Out.find("Computed: 1"), std::string::npos);
}

TEST(KorviCli, RefusedImportLeavesTheOutputAlone) {
    const std::string json = WorkPath("-bad.json");
    const std::string kvd = WorkPath(".kvd");
    // Valid JSON of the wrong shape: the parser accepts it and the refusal comes from the check of
    // the top level. The output must still hold its old content then, so it may not be emptied
    // before the input has been accepted.
    WriteText(json, "[]");
    WriteText(kvd, "old content");
    const RunResult r = RunProgram("import " + Quoted(json) + " -o " + Quoted(kvd));
    EXPECT_EQ(r.Status, 1);
    EXPECT_NE(r.Err.find("top level: expected an object"), std::string::npos) << r.Err;
    EXPECT_EQ(ReadText(kvd), "old content");
}

/// Writes the plain wall, changed by change, as a project file at path.
void WriteChangedPlainWall(const std::string& path, const std::function<void(TempField&)>& change) {
    testing::LoadedSection section = testing::LoadExample("plain-wall.kvd");
    // The change is made on the loaded section in memory, which lets a test set values without
    // going through the JSON import.
    change(*section.Workspace);
    // SaveProjectFile returns an empty string on success, so a failure shows its message in the
    // test output. EXPECT does not stop the calling test, which would go on with whatever is at
    // path.
    EXPECT_EQ(SaveProjectFile(path, *section.Workspace, section.Catalogue), "");
}

// The parameter supplies the change to the wall, the message expected for it and the name of the
// case.
class KorviCliSolveRefuses : public ::testing::TestWithParam<korvi::test::PlainWallFault> {};

// Runs a fault through both solution paths, first with a separate output and then in place. The
// two paths must refuse it with the same words, since the boundary check comes before either
// solver's result is written.
TEST_P(KorviCliSolveRefuses, TheFaultWithItsMessageAndWritesNothing) {
    const std::string kvd = WorkPath(".kvd");
    const std::string solved = WorkPath("-solved.kvd");
    WriteChangedPlainWall(kvd, GetParam().apply);
    // Removes what an earlier run of the tests may have left, so that the existence checks below
    // speak of this run.
    std::filesystem::remove(solved);
    const std::string before = ReadText(kvd);
    for (const char* way : {"", "--iterate "}) {
        const RunResult r = RunProgram(std::string("solve --quiet ") + way + Quoted(kvd) + " -o " + Quoted(solved));
        EXPECT_EQ(r.Status, 1) << way;
        // Compares the whole of standard error, so the fault must be reported once, with the
        // summary line after it and nothing else.
        EXPECT_EQ(r.Err, std::string("korvi-cli: ") + GetParam().message + "\nkorvi-cli: BoundaryCheck Fail\n");
        EXPECT_FALSE(std::filesystem::exists(solved));
        EXPECT_EQ(RunProgram("solve --quiet --in-place " + std::string(way) + Quoted(kvd)).Status, 1);
        EXPECT_EQ(ReadText(kvd), before);
    }
}

INSTANTIATE_TEST_SUITE_P(Faults, KorviCliSolveRefuses, ::testing::ValuesIn(korvi::test::kPlainWallFaults),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(KorviCli, SolveStopsWhenTheFieldStopsBeingANumberAndWritesNothing) {
    const std::string kvd = WorkPath(".kvd");
    const std::string solved = WorkPath("-solved.kvd");
    // The least conductivity a float holds and 10 kW/(m*m) into the concrete: every value passes
    // the checks, the field grows beyond single precision.
    WriteChangedPlainWall(kvd, [](TempField& ws) {
        // The temperature gradient is q / λ = 1e4 / 1.2e-38, about 8e41 K/m. Even over 1 mm that
        // is about 8e38 K, beyond the largest float of about 3.4e38.
        ws.Rects.Item(1).Conductivity = 1.2e-38f;
        ws.Rects.Item(1).Flux[Top] = 1e4f;
    });
    std::filesystem::remove(solved);
    for (const char* way : {"", "--iterate "}) {
        const RunResult r = RunProgram(std::string("solve --quiet ") + way + Quoted(kvd) + " -o " + Quoted(solved));
        EXPECT_EQ(r.Status, 1) << way;
        // The message names rectangle 1, the one changed above; the numbers count from 0.
        EXPECT_NE(r.Err.find("第 1 个矩形的温度场或热流残差不是有限数，计算中止 !"), std::string::npos) << r.Err;
        EXPECT_FALSE(std::filesystem::exists(solved));
    }
}

// With heat flows alone given on its edge, a part has no definite temperature. If nothing flows
// in, adding a constant to its field gives another solution; if 50 W/(m*m) flows in and cannot
// leave, there is no steady state. Both must be refused before solving.
TEST(KorviCli, SolveRefusesAPartWhoseTemperaturesNothingFixesOnEitherPath) {
    const std::string kvd = WorkPath(".kvd");
    const std::string solved = WorkPath("-solved.kvd");
    // The polystyrene meets the concrete only through second-kind sides, with no air of its
    // own: adiabatic, and then with 50 W/(m*m) flowing into it.
    for (const float flux : {0.0f, 50.0f}) {
        WriteChangedPlainWall(kvd, [flux](TempField& ws) {
            // The shared edge belongs to two rectangles, so it is cut on both: the right side of 1
            // and the left side of 2.
            ws.Rects.Item(1).Kind[Right] = SecondKind;
            ws.Rects.Item(2).Kind[Left] = SecondKind;
            ws.Rects.Item(2).Kind[Right] = SecondKind;
            ws.Rects.Item(2).Flux[Right] = flux;
        });
        std::filesystem::remove(solved);
        for (const char* way : {"", "--iterate "}) {
            const RunResult r = RunProgram(std::string("solve --quiet ") + way + Quoted(kvd) + " -o " + Quoted(solved));
            EXPECT_EQ(r.Status, 1) << way << flux;
            EXPECT_EQ(r.Err, "korvi-cli: 第 2 个矩形组成的区域没有第一类边界，也没有放热系数大于 0 的第三类边界，"
                             "温度场无法确定 !\nkorvi-cli: BoundaryCheck Fail\n");
            // Even the figures of a partly finished calculation may not appear, whichever path was
            // asked for.
            EXPECT_EQ(r.Out, "");
            EXPECT_FALSE(std::filesystem::exists(solved));
        }
    }
}

TEST(KorviCli, SolveRefusesCellsFinerThanTheMeshMatchingWithoutReadingOutsideTheMesh) {
    const std::string kvd = WorkPath(".kvd");
    const std::string solved = WorkPath("-solved.kvd");
    // One rectangle of 1e-5 mm in 3 × 3 cells: every cell centre lies within the 0.01 mm to
    // which mesh lines are matched of every other, so the line information cannot describe it.
    WriteChangedPlainWall(kvd, [](TempField& ws) {
        // Shortens the table to its first rectangle, which the lines below then reshape.
        ws.Rects.Count = 1;
        RectItem& r = ws.Rects.Item(0);
        r.X1 = r.Y1 = 0;
        r.X2 = r.Y2 = 1e-5f;
        r.NX = r.NY = 3;
        for (int side = 0; side < 4; ++side) {
            r.Kind[side] = FirstKind;
            // The sides get 0, 10, 20 and 30 °C. Fixed temperatures all round mean that the
            // refusal cannot come from a part without a temperature of its own.
            r.Temp[side] = static_cast<float>(10 * side);
        }
    });
    std::filesystem::remove(solved);
    for (const char* way : {"", "--iterate "}) {
        const RunResult r = RunProgram(std::string("solve --quiet ") + way + Quoted(kvd) + " -o " + Quoted(solved));
        EXPECT_EQ(r.Status, 1) << way << r.Err;
        // No wording is fixed here: the test asks for a refusal with some message, status 1 and no
        // output file.
        EXPECT_NE(r.Err, "");
        EXPECT_FALSE(std::filesystem::exists(solved));
    }
}

/// Writes the shipped wall corner at path with every conductivity at 10000 W/(m*K) and its airs
/// at ±10000 °C with α 100000 W/(m*m*K): heat flows of some 1e9 W/m, whose rounding alone,
/// on either path, leaves residuals far above the least tolerance the end conditions allow.
void WriteWallThatNeverSettles(const std::string& path) {
    testing::LoadedSection section = testing::LoadExample("wall-corner.kvd");
    Rect& table = section.Workspace->Rects;
    for (int k = 0; k < table.Count; ++k) {
        RectItem& r = table.Item(k);
        r.Conductivity = 1e4f;
        for (int side = Left; side <= Top; ++side) {
            // Sides without air keep their kind and values; the loop relies on Left to Top being
            // consecutive numbers.
            if (r.Kind[side] != ThirdKind) continue;
            // The sign is kept, so the 20 °C air becomes 10000 and the −10 °C air −10000. Heat
            // still flows the same way, driven by 20000 K instead of 30 K.
            r.Temp[side] = r.Temp[side] > 0 ? 1e4f : -1e4f;
            // Floats near 10000 lie about 0.001 apart. Times α = 100000 that is about 100 W/(m*m)
            // for a single rounding step, which a tolerance of 1e-9 can never accept.
            r.Alpha[side] = 1e5f;
        }
    }
    EXPECT_EQ(SaveProjectFile(path, *section.Workspace, section.Catalogue), "");
}

// Reaching the cap is neither success nor refusal: status 3 and a message on standard error, but
// the field reached so far is still saved and marked as computed.
TEST(KorviCli, SolveExitsWithThreeWhenThePlainIterationStopsAtTheCapAndSavesTheField) {
    const std::string kvd = WorkPath(".kvd");
    const std::string solved = WorkPath("-solved.kvd");
    WriteWallThatNeverSettles(kvd);
    std::filesystem::remove(solved);
    const RunResult r =
        RunProgram("solve --quiet --iterate --tolerance 1e-9 --max-repeat 100000 " + Quoted(kvd) + " -o " + Quoted(solved));
    EXPECT_EQ(r.Status, 3) << r.Err;
    // rfind with position 0 can match at the start alone, so this is a "starts with" test. The
    // residual that follows is left open, as its digits depend on rounding.
    EXPECT_EQ(r.Err.rfind("korvi-cli: 迭代次数已达到上限 100000，最大热流残差 ", 0), 0u) << r.Err;
    // The count equals the cap given with --max-repeat, so the run neither stops early nor passes
    // it.
    EXPECT_NE(r.Out.find("Repeat = 100000\n"), std::string::npos);
    EXPECT_NE(r.Out.find("Method: plain iteration, "), std::string::npos);
    EXPECT_NE(RunProgram("info " + Quoted(solved)).Out.find("Computed: 1"), std::string::npos);
}

// The same wall without --iterate. The direct solve is followed by the iteration as its check, and
// that check is what runs into the cap, so status and message are those of the plain iteration
// while the method line still names the direct solve.
TEST(KorviCli, SolveExitsWithThreeWhenTheDefaultPathStopsAtTheCap) {
    const std::string kvd = WorkPath(".kvd");
    const std::string solved = WorkPath("-solved.kvd");
    WriteWallThatNeverSettles(kvd);
    std::filesystem::remove(solved);
    const RunResult r =
        RunProgram("solve --quiet --tolerance 1e-9 --max-repeat 100000 " + Quoted(kvd) + " -o " + Quoted(solved));
    EXPECT_EQ(r.Status, 3) << r.Err;
    EXPECT_EQ(r.Err.rfind("korvi-cli: 迭代次数已达到上限 100000，最大热流残差 ", 0), 0u) << r.Err;
    EXPECT_NE(r.Out.find("Method: direct solve, checked by the iteration, "), std::string::npos);
    EXPECT_TRUE(std::filesystem::exists(solved));
}

}  // namespace
}  // namespace korvi

namespace korvi {
namespace {

/// The shipped wall corner, solved for each test (tests run in parallel processes).
class KorviCliAnalyses : public ::testing::Test {
protected:
    std::string solved_ = WorkPath("-solved.kvd");
    // A failed ASSERT here keeps the test body from running, so the analyses are not blamed for a
    // solve that failed.
    void SetUp() override {
        const RunResult r = RunProgram("solve --quiet " + Quoted(ExamplePath("wall-corner.kvd")) + " -o " + Quoted(solved_));
        ASSERT_EQ(r.Status, 0) << r.Err;
    }
};

TEST_F(KorviCliAnalyses, PsiGivesTheDesktopValueAndTheLowestInnerSurface) {
    const RunResult r = RunProgram("psi " + Quoted(solved_));
    ASSERT_EQ(r.Status, 0) << r.Err;
    // The spaces are part of the search, so this fixes the column layout as well as the two
    // decimals.
    EXPECT_NE(r.Out.find(" psi               -0.06 W/(m*K)"), std::string::npos) << r.Out;
    EXPECT_NE(r.Out.find("theta_si,min"), std::string::npos);
    EXPECT_NE(r.Out.find("at rect "), std::string::npos);
    EXPECT_NE(r.Out.find("main section:"), std::string::npos);
    EXPECT_TRUE(r.Err.empty()) << r.Err;

    const RunResult j = RunProgram("psi --json --rsi 0.25 " + Quoted(solved_));
    ASSERT_EQ(j.Status, 0) << j.Err;
    const auto json = nlohmann::json::parse(j.Out);
    // These key names are what scripts reading the JSON depend on; renaming one has to fail here.
    for (const char* key : {"Q", "L", "U0", "Tf1", "Tf2", "Alpha1", "Alpha2", "Psi", "L2D", "Sides", "MainSection",
                            "InnerSurface", "Rsi"})
        EXPECT_TRUE(json.contains(key)) << key;
    // Half a unit of the second decimal: values that print as −0.06 lie within 0.005 of it.
    EXPECT_NEAR(json["Psi"].get<double>(), -0.06, 0.005);
    // L2D is the flow per kelvin between the airs, and 20 − (−10) = 30 K.
    EXPECT_NEAR(json["L2D"].get<double>(), json["Q"].get<double>() / 30.0, 1e-6);
    const double theta = json["InnerSurface"]["ThetaSiMin"].get<double>();
    // Without heat sources a surface can be neither colder than the outside air nor warmer than
    // the room.
    EXPECT_GT(theta, -10.0);
    EXPECT_LT(theta, 20.0);
    // The factor is the surface's share of the way from outside to inside air. A surface at 14 °C,
    // for example, gives (14 + 10) / 30 = 0.8.
    EXPECT_NEAR(json["InnerSurface"]["FRsi"].get<double>(), (theta + 10.0) / 30.0, 1e-6);
    // A larger surface resistance makes the corner colder.
    EXPECT_LT(json["Rsi"]["ThetaSiMin"].get<double>(), theta);
}

TEST_F(KorviCliAnalyses, MeshCheckReportsBothMeshes) {
    const RunResult r = RunProgram("psi --mesh-check --json " + Quoted(solved_));
    ASSERT_EQ(r.Status, 0) << r.Err;
    // auto copies the element before the parsed document, a temporary, is destroyed. If the key is
    // missing, the non-const operator[] yields null, on which contains below returns false, and
    // the whole output is shown.
    const auto check = nlohmann::json::parse(r.Out)["MeshCheck"];
    ASSERT_TRUE(check.contains("DoubledQ")) << r.Out;
    // Different flows show that a second mesh was really solved and the first figure not just
    // repeated.
    EXPECT_NE(check["DoubledQ"].get<double>(), check["Q"].get<double>());
    // The change may have either sign, hence the absolute value; it is a ratio, so 0.01 means 1 %.
    EXPECT_LT(std::fabs(check["RelativeChangeOfQ"].get<double>()), 0.01);
}

TEST_F(KorviCliAnalyses, MeshCheckSolvesADoubledMeshPastTheWorkspaceOnTheCalculationMeshNamingTheCapacity) {
    // The wall corner with meshes so fine that doubling them passes the workspace's capacities:
    // the doubled mesh is solved on the calculation mesh's workspace, and the check says so.
    const std::string json = WorkPath(".json");
    const std::string fine = WorkPath(".kvd");
    const RunResult exported = RunProgram("export " + Quoted(solved_) + " -o " + Quoted(json));
    ASSERT_EQ(exported.Status, 0);
    // ordered_json keeps the keys in the order of the exported file, where plain json would sort
    // them.
    auto section = nlohmann::ordered_json::parse(ReadText(json));
    for (auto& r : section["rectangles"]) {
        // The corner's 60 x 60 nodes become 240 x 240 = 57600, which the capacity of 100000 still
        // holds. Doubling gives 480 x 480 = 230400, the number expected in the message below.
        r["NX"] = r["NX"].get<int>() * 4;
        r["NY"] = r["NY"].get<int>() * 4;
    }
    WriteText(json, section.dump());
    ASSERT_EQ(RunProgram("import " + Quoted(json) + " -o " + Quoted(fine)).Status, 0);
    // The analyses need a solved file, and the finer mesh has to be solved anew before psi can
    // check it.
    const RunResult solved = RunProgram("solve --quiet --in-place " + Quoted(fine));
    ASSERT_EQ(solved.Status, 0) << solved.Err;
    const RunResult r = RunProgram("psi --mesh-check " + Quoted(fine));
    ASSERT_EQ(r.Status, 0) << r.Err;
    EXPECT_NE(r.Out.find(" the doubled mesh exceeds the workspace (nodes: 230400 needed, 100000 held)"), std::string::npos)
        << r.Out;
    // Passing the capacity is therefore no failure: the check still ends with a verdict, and the
    // run with status 0.
    EXPECT_NE(r.Out.find("and was solved on the calculation mesh's workspace\n verdict: the mesh passes ISO 10211"),
              std::string::npos)
        << r.Out;
}

TEST_F(KorviCliAnalyses, PsiTakesItsElementsFromAFile) {
    // The wall corner's one element (the horizontal leg) named by hand, every marked side with it.
    const std::string elements = WorkPath("-elements.json");
    WriteText(elements, R"({"elements": [{"rectangles": [2, 5], "heat": "upwards", "sides": [
        {"rect": 0, "side": "left"}, {"rect": 0, "side": "bottom"}, {"rect": 1, "side": "left"},
        {"rect": 2, "side": "bottom"}]}]})");
    const RunResult automatic = RunProgram("psi --json " + Quoted(solved_));
    const RunResult described = RunProgram("psi --json --elements " + Quoted(elements) + " " + Quoted(solved_));
    ASSERT_EQ(described.Status, 0) << described.Err;
    const auto a = nlohmann::json::parse(automatic.Out);
    const auto d = nlohmann::json::parse(described.Out);
    // Exact equality is meant: the described element is the one psi finds by itself, so both runs
    // must do the same arithmetic.
    EXPECT_EQ(d["Psi"], a["Psi"]);
    EXPECT_TRUE(d["ElementsDescribed"].get<bool>());
    EXPECT_EQ(d["Groups"][0]["Dimensions"], "outer");

    struct Case {
        const char* json;
        const char* error;
    };
    // The cases run from sound JSON with a wrong meaning to text that is no JSON: a marked side
    // left out, an unknown side name, a negative rectangle number, a missing key and a file cut
    // short. The messages give the path to the faulty entry.
    for (const Case c : {Case{R"({"elements": [{"rectangles": [2], "sides": []}]})", "is marked 热流 but no element lists it"},
                         Case{R"({"elements": [{"rectangles": [2], "sides": [{"rect": 0, "side": "up"}]}]})",
                              "elements[0].sides[0].side: expected \"left\""},
                         Case{R"({"elements": [{"rectangles": [-1], "sides": []}]})", "elements[0].rectangles[0]: expected a rectangle number"},
                         Case{R"({"parts": []})", "elements: missing"},
                         Case{R"({"elements": [})", "bad JSON at line 1"}}) {
        WriteText(elements, c.json);
        const RunResult r = RunProgram("psi --elements " + Quoted(elements) + " " + Quoted(solved_));
        // The command line is correct and the content of the file is not, hence status 1 and not
        // 2.
        EXPECT_EQ(r.Status, 1) << c.json;
        EXPECT_NE(r.Err.find(c.error), std::string::npos) << c.json << ": " << r.Err;
        EXPECT_TRUE(r.Out.empty()) << c.json;
    }
}

TEST_F(KorviCliAnalyses, SummaryAndDewPoint) {
    const RunResult s = RunProgram("summary " + Quoted(solved_));
    ASSERT_EQ(s.Status, 0) << s.Err;
    EXPECT_NE(s.Out.find(" 外界气温：-10.00 C    20.00 C"), std::string::npos) << s.Out;
    const RunResult sj = RunProgram("summary --json " + Quoted(solved_));
    const auto summary = nlohmann::json::parse(sj.Out);
    for (const char* key : {"In", "InLength", "Out", "OutLength", "ErrorPercent", "InCoefficient", "OutCoefficient"})
        EXPECT_TRUE(summary.contains(key)) << key;
    // Inflow and outflow have opposite signs, so a balanced section gives In + Out close to 0.
    EXPECT_NEAR(summary["In"].get<double>(), -summary["Out"].get<double>(), 0.01);

    const RunResult d = RunProgram("dewpoint " + Quoted(solved_));
    ASSERT_EQ(d.Status, 0) << d.Err;
    // Given neither --indoor nor --humidity, the program uses its own defaults, which this figure
    // pins.
    EXPECT_NE(d.Out.find("室内露点温度： 12.04 C"), std::string::npos) << d.Out;
    const RunResult dj = RunProgram("dewpoint --json --indoor 5 --humidity 50 " + Quoted(solved_));
    const auto dew = nlohmann::json::parse(dj.Out);
    // The options replace the indoor values alone; the outdoor temperature still comes from the
    // file. The equality can be exact because −10 and 5 have exact binary forms.
    EXPECT_EQ(dew["Outdoor"].get<double>(), -10.0);
    EXPECT_EQ(dew["Indoor"].get<double>(), 5.0);
    // At 5 °C and 50 % the dew point lies below zero, a range that the default run above does not
    // reach.
    EXPECT_NEAR(dew["DewPoint"].get<double>(), -4.03, 0.005);
}

// The shipped example holds no result. The message has to name the solve command, so that the user
// learns what to run first.
TEST(KorviCli, TheAnalysesNeedASolvedFile) {
    for (const char* command : {"psi", "summary", "dewpoint"}) {
        const RunResult r = RunProgram(std::string(command) + " " + Quoted(ExamplePath("wall-corner.kvd")));
        EXPECT_EQ(r.Status, 1) << command;
        EXPECT_NE(r.Err.find("korvi-cli solve"), std::string::npos) << command << ": " << r.Err;
        EXPECT_TRUE(r.Out.empty()) << command;
    }
}

}  // namespace
}  // namespace korvi
