// korvi-cli points and the totals and capacities of korvi-cli info, run through the program's
// own dispatcher; the points are checked against the desktop program's point table.

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "cli/CliApp.h"
#include "cli/CliTestFiles.h"
#include "document/ProjectFile.h"
#include "platform/Format.h"
#include "platform/headless/RecordingTextRasterizer.h"
#include "results/AutoMeshText.h"
#include "results/SolveCopy.h"
#include "view/ViewRig.h"

namespace korvi {
namespace {

using testing::ExamplePath;
using testing::WorkPath;

// The two streams are kept apart because the tests check which of them a text went to.
struct CliRun {
    int Status = -1;
    std::string Out, Err;
};

// Runs the dispatcher inside the test process with string streams in place of the console, so no
// program is started.
CliRun Cli(const std::vector<std::string>& args) {
    std::ostringstream out, err;
    CliRun r;
    r.Status = RunCli(args, out, err);
    r.Out = out.str();
    r.Err = err.str();
    return r;
}

// An empty part at the end is dropped and empty parts elsewhere are kept: "a\nb\n" gives two
// lines, while "a,,b" gives three fields. Empty text gives no parts at all.
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::istringstream in(text);
    for (std::string part; std::getline(in, part, separator);) parts.push_back(part);
    return parts;
}

/// The wall corner solved into a scratch file.
std::string SolvedWallCorner() {
    const std::string solved = WorkPath("-solved.kvd");
    const CliRun r = Cli({"solve", ExamplePath("wall-corner.kvd"), "-o", solved, "--quiet"});
    EXPECT_EQ(r.Status, 0) << r.Err;
    return solved;
}

// The command and the file take the first two places and option and value pairs follow from index
// 2. PointsUsage relies on this layout when it replaces a value.
std::vector<std::string> GridOptions(const std::string& file, int x0, int dx, int nx, int y0, int dy, int ny) {
    return {"points", file,
            "--x0",   std::to_string(x0),
            "--dx",   std::to_string(dx),
            "--nx",   std::to_string(nx),
            "--y0",   std::to_string(y0),
            "--dy",   std::to_string(dy),
            "--ny",   std::to_string(ny)};
}

/// The point texts ("X=…", labels left out) the desktop's point table draws for the grid typed
/// into its dialog.
std::vector<std::string> DesktopPointTexts(test::ViewRig& rig, const char* x0, const char* dx, int nx, const char* y0,
                                           const char* dy, int ny) {
    RecordingTextRasterizer text;
    // The recorder lives only in this function, so the previous rasterizer has to be put back
    // before returning. The expectation in between does not return on failure, so that happens
    // even when the command is refused.
    TextRasterizer* const before = rig.window.Surface().GetTextRasterizer();
    rig.window.Surface().SetTextRasterizer(&text);
    EXPECT_TRUE(rig.OutputPoints(x0, dx, nx, y0, dy, ny));
    rig.window.Surface().SetTextRasterizer(before);
    std::vector<std::string> points;
    // Other texts, such as the labels, are passed over. The order of drawing is kept, because the
    // tests compare these texts with the CSV rows index by index.
    for (const auto& call : text.Calls())
        if (call.text.rfind("X=", 0) == 0) points.push_back(call.text);
    return points;
}

// Both programs read the same solved file on the same grid, x and y running 25, 175, … 1075 mm,
// and each desktop text is rebuilt from the numbers in the CSV row of the same index.
TEST(PointsCommand, GivesTheDesktopPointTableOnTheSameGrid) {
    const std::string solved = SolvedWallCorner();
    // Points on whole millimetres, none on a rectangle edge (0, 100, 400, 1200), several in
    // the notch above and right of 400 mm, where there is no temperature.
    std::vector<std::string> args = GridOptions(solved, 25, 150, 8, 25, 150, 8);
    args.push_back("--csv");
    const CliRun cli = Cli(args);
    ASSERT_EQ(cli.Status, 0) << cli.Err;
    std::vector<std::string> lines = Split(cli.Out, '\n');
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front(), "Y,X,T,HF");
    // Without the header, row k of the CSV belongs to point k of the desktop table.
    lines.erase(lines.begin());

    // The desktop command at scale 1 with the window on whole millimetres.
    auto rig = std::make_unique<test::ViewRig>(1000, 800);
    ASSERT_TRUE(rig->doc.OnOpenDocument(solved));
    rig->geometry.Scale = 1.0f;
    rig->geometry.ViewLeft = -37;
    rig->geometry.ViewTop = 1300;
    const std::vector<std::string> desktop = DesktopPointTexts(*rig, "25", "150", 8, "25", "150", 8);

    ASSERT_EQ(lines.size(), desktop.size());
    // Five of the eight values on each axis (475 to 1075) lie beyond 400 mm, so 25 of the 64
    // points fall in the notch and 39 rows are left.
    EXPECT_LT(lines.size(), 64u);  // the notch holds no temperature
    EXPECT_GT(lines.size(), 30u);
    for (std::size_t k = 0; k < lines.size(); ++k) {
        const std::vector<std::string> fields = Split(lines[k], ',');
        // Split drops an empty last part, so a row without a heat flux gives three fields whether
        // or not it ends in a comma.
        ASSERT_EQ(fields.size(), 3u) << lines[k];  // Y, X, T; no point lies on a side
        const double x = std::stod(fields[1]);
        const double t = std::stod(fields[2]);
        EXPECT_EQ(desktop[k], Format("X=%7.1f  T=%5.1f", x, t)) << lines[k];
    }
    // The message counts the points that have a temperature, not the 64 of the grid, so it is
    // built from the number of CSV rows.
    EXPECT_EQ(rig->ui.Messages().back(),
              Format("共输出了 %zu 个点的温度（热流）\n单位：X,Y mm   T C   HF W/(m*m)\nMesh: user mesh, 60 x 60 nodes\n",
                     lines.size()));
}

/// text with the automatic mesh's time left out: the one figure that differs from solve to solve.
std::string WithoutTheTime(std::string text) {
    // Cuts from the last comma before " s" up to that " s": "mesh, 0.42 s\n" becomes "mesh s\n".
    // Text without such a figure comes back unchanged.
    const std::size_t seconds = text.find(" s\n");
    const std::size_t from = text.rfind(", ", seconds);
    if (seconds == std::string::npos || from == std::string::npos) return text;
    return text.erase(from, seconds - from);
}

// The CLI runs twice on one grid: the plain table supplies the closing mesh lines, the CSV the
// numbers. The desktop side then goes through a whole calculation, so that the document holds an
// automatic result when the points are drawn.
TEST(PointsCommand, WhileTheCalculationMeshIsKeptTheDesktopTableIsPointsAuto) {
    const std::string solved = SolvedWallCorner();
    // x = 0 lies on the third-kind left side: those points take the heat-flux form.
    std::vector<std::string> args = GridOptions(solved, 0, 150, 8, 25, 150, 8);
    args.push_back("--auto");
    const CliRun table = Cli(args);
    ASSERT_EQ(table.Status, 0) << table.Err;
    args.push_back("--csv");
    const CliRun csv = Cli(args);
    ASSERT_EQ(csv.Status, 0) << csv.Err;
    std::vector<std::string> lines = Split(csv.Out, '\n');
    lines.erase(lines.begin());

    // The desktop program after F5 with the automatic mesh, as its worker runs it.
    auto rig = std::make_unique<test::ViewRig>(1000, 800);
    ASSERT_TRUE(rig->doc.OnOpenDocument(solved));
    // The calculation works on a copy, and the document takes the results over only in
    // FinishCalculation.
    std::unique_ptr<TempField> copy = rig->doc.StartCalculation();
    SolvedCopy calculated = SolveCopy(*copy, {});
    ASSERT_TRUE(calculated.Computed()) << calculated.Problem;
    // This reads the rectangles of the calculated workspace, so it has to come before that
    // workspace is moved into the document.
    AutoMeshResult automatic = SolveOnAutomaticMesh(calculated.Workspace->Rects, {}, nullptr);
    rig->doc.FinishCalculation(std::move(calculated.Workspace), calculated.Report, std::move(automatic));
    ASSERT_NE(rig->doc.AutomaticResult(), nullptr);
    rig->geometry.Scale = 2.0f;  // the calculation mesh is read at the points, not at their pixels
    rig->geometry.ViewTop = 700;
    const std::vector<std::string> desktop = DesktopPointTexts(*rig, "0", "150", 8, "25", "150", 8);

    ASSERT_EQ(lines.size(), desktop.size());
    int withFlux = 0;
    for (std::size_t k = 0; k < lines.size(); ++k) {
        const std::vector<std::string> fields = Split(lines[k], ',');
        ASSERT_GE(fields.size(), 3u) << lines[k];
        const double x = std::stod(fields[1]), t = std::stod(fields[2]);
        // A fourth field marks a point on a side. The desktop text then shows the temperature with
        // two decimals instead of one, and adds the flux.
        if (fields.size() == 4) {
            ++withFlux;
            EXPECT_EQ(desktop[k], Format("X=%7.1f  T=%6.2f HF=%5.2f", x, t, std::stod(fields[3]))) << lines[k];
        } else {
            EXPECT_EQ(desktop[k], Format("X=%7.1f  T=%5.1f", x, t)) << lines[k];
        }
    }
    // One for each row of the grid: x = 0 is on the left side in all eight rows, and the other
    // columns, 150 to 1050 mm, lie on no vertical edge.
    EXPECT_EQ(withFlux, 8);
    // The message names the calculation mesh with the lines points --auto ends its table with.
    const std::string message = rig->ui.Messages().back();
    const std::string head = Format("共输出了 %zu 个点的温度（热流）\n单位：X,Y mm   T C   HF W/(m*m)\n", lines.size());
    // Searching backwards from position 0 tests only the start of the message. It has to hold
    // before the head is cut off by its length below.
    ASSERT_EQ(message.rfind(head, 0), 0u) << message;
    EXPECT_EQ(message.substr(head.size()), AutoMeshSummary(*rig->doc.AutomaticResult()));
    const std::size_t mesh = table.Out.find("Mesh: calculation mesh, ");
    ASSERT_NE(mesh, std::string::npos) << table.Out;
    // The two summaries come from separate solves of the same section, so everything but the time
    // taken must agree.
    EXPECT_EQ(WithoutTheTime(message.substr(head.size())), WithoutTheTime(table.Out.substr(mesh)));
}

TEST(PointsCommand, PrintsATableWithTheHeatFluxOfPointsOnTheWarmSide) {
    const std::string solved = SolvedWallCorner();
    // The wall corner's left side (x = 0) faces the cold outside air (third kind).
    const CliRun r = Cli(GridOptions(solved, 0, 50, 2, 500, 0, 1));
    ASSERT_EQ(r.Status, 0) << r.Err;
    const std::vector<std::string> lines = Split(r.Out, '\n');
    // The header, two points, the line with the count and units, and the mesh line.
    ASSERT_EQ(lines.size(), 5u) << r.Out;
    EXPECT_EQ(Split(lines[0], ' ').back(), "HF");
    std::istringstream onSide(lines[1]);
    double y, x, t, hf;
    // Extraction skips the column padding and fails when a number is missing, so this also proves
    // that the row has a heat flux.
    ASSERT_TRUE(onSide >> y >> x >> t >> hf) << lines[1];
    EXPECT_EQ(y, 500);
    EXPECT_EQ(x, 0);
    EXPECT_GT(hf, 0);  // the surface is warmer than the air: the heat flows out into it
    EXPECT_EQ(lines[3], "2 points (Y, X in mm, T in °C, HF in W/(m*m) from the surface into the air)");
    EXPECT_EQ(lines[4], "Mesh: user mesh, 60 x 60 nodes");
}

TEST(PointsCommand, RefusesAnUnsolvedFile) {
    const CliRun r = Cli(GridOptions(ExamplePath("wall-corner.kvd"), 0, 50, 2, 500, 0, 1));
    EXPECT_EQ(r.Status, 1);
    EXPECT_EQ(r.Out, "");
    EXPECT_NE(r.Err.find("holds no result"), std::string::npos) << r.Err;
}

struct UsageCase {
    const char* name;
    // Exactly two strings, the option with its dashes and the new value; the test reads them by
    // index.
    std::vector<std::string> change;  // option, value
    const char* errPart;
};

// GoogleTest finds this by argument type and prints the case name instead of the raw bytes of the
// struct.
void PrintTo(const UsageCase& c, std::ostream* os) { *os << c.name; }

class PointsUsage : public ::testing::TestWithParam<UsageCase> {};

TEST_P(PointsUsage, IsRefusedAsBadUsage) {
    std::vector<std::string> args = GridOptions(ExamplePath("wall-corner.kvd"), 0, 50, 2, 500, 0, 1);
    const UsageCase& c = GetParam();
    // Steps over the option names, each with its value one place further on. If the option were
    // not found the arguments would stay valid, and the unsolved file would give status 1 instead
    // of 2.
    for (std::size_t k = 2; k + 1 < args.size(); k += 2) {
        if (args[k] == c.change[0]) args[k + 1] = c.change[1];
    }
    const CliRun r = Cli(args);
    EXPECT_EQ(r.Status, 2);
    EXPECT_NE(r.Err.find(c.errPart), std::string::npos) << r.Err;
}

// Two cases sit just past a limit: 1e39 is a valid double but above the largest float, about
// 3.4e38, and 1001 is one more than the 1000 points used along an axis in the next test.
INSTANTIATE_TEST_SUITE_P(Cases, PointsUsage,
                         ::testing::Values(UsageCase{"nan", {"--x0", "nan"}, "--x0: not a number"},
                                           UsageCase{"infinity", {"--dy", "inf"}, "--dy: not a number"},
                                           UsageCase{"beyond_a_float", {"--y0", "1e39"}, "--y0: not a number"},
                                           UsageCase{"trailing_text", {"--dx", "5mm"}, "--dx: not a number"},
                                           UsageCase{"no_points", {"--nx", "0"}, "--nx: expected a whole number"},
                                           UsageCase{
                                               "too_many_across", {"--ny", "1001"}, "--ny: expected a whole number"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PointsCommand, TooManyPointsInAllAreBadUsage) {
    // 1000 × 101 makes 101,000 points, so it is the product that is refused.
    const CliRun r = Cli(GridOptions(ExamplePath("wall-corner.kvd"), 0, 1, 1000, 0, 1, 101));
    EXPECT_EQ(r.Status, 2);
    EXPECT_NE(r.Err.find("at most 100000 points"), std::string::npos) << r.Err;
}

TEST(PointsCommand, AMissingGridOptionIsBadUsage) {
    const CliRun r = Cli({"points", ExamplePath("wall-corner.kvd"), "--x0", "0", "--dx", "1", "--nx", "1"});
    EXPECT_EQ(r.Status, 2);
    EXPECT_NE(r.Err.find("missing --y0"), std::string::npos) << r.Err;
}

TEST(InfoCommand, PrintsTheTotalsAndThatTheWallCornerFits) {
    const CliRun r = Cli({"info", ExamplePath("wall-corner.kvd")});
    ASSERT_EQ(r.Status, 0) << r.Err;
    EXPECT_NE(r.Out.find("Totals: 6 rectangles, 2000 calculation cells\n"), std::string::npos) << r.Out;
    // The nodes are the full 60 × 60 grid. Only 2000 of them are cells of rectangles; the other
    // 1600 lie in the notch and still count towards the capacity.
    EXPECT_NE(r.Out.find("  nodes                       3600 of 100000\n"), std::string::npos) << r.Out;
    EXPECT_NE(r.Out.find("Fits the workspace: yes\n"), std::string::npos) << r.Out;
}

/// Saves a section of rectangles side by side in x, each 0..100 high with nx × ny cells.
std::string SaveStrip(const std::vector<std::pair<int, int>>& meshes) {
    auto ws = std::make_unique<TempField>();
    float x = 0;
    for (const auto& [nx, ny] : meshes) {
        const int i = ws->Rects.AppendSlot();
        RectItem& r = ws->Rects.Item(i);
        r.X1 = x;
        // The right edge becomes the left edge of the next rectangle, so neighbours share exactly
        // the same coordinate: 0 to 100, 100 to 200, and so on.
        r.X2 = x += 100.0f;
        r.Y1 = 0;
        r.Y2 = 100;
        r.NX = nx;
        r.NY = ny;
        r.Material = 1;
        r.Conductivity = 1;
    }
    const std::string path = WorkPath(".kvd");
    EXPECT_EQ(SaveProjectFile(path, *ws, MaterialCatalogue::Default()), "");
    return path;
}

// The verdict is the text info prints after "Fits the workspace: ". The value "yes" also selects
// the other branch in the solve test.
struct TooFineCase {
    const char* name;
    std::vector<std::pair<int, int>> meshes;
    const char* verdict;
};

void PrintTo(const TooFineCase& c, std::ostream* os) { *os << c.name; }

class InfoOfATooFineSection : public ::testing::TestWithParam<TooFineCase> {};

TEST_P(InfoOfATooFineSection, NamesTheFirstCapacityExceeded) {
    const TooFineCase& c = GetParam();
    const CliRun r = Cli({"info", SaveStrip(c.meshes)});
    // Info succeeds even for a section that does not fit; only its verdict tells.
    ASSERT_EQ(r.Status, 0) << r.Err;
    EXPECT_NE(r.Out.find(std::string("Fits the workspace: ") + c.verdict + "\n"), std::string::npos) << r.Out;
}

TEST_P(InfoOfATooFineSection, SolveNamesItAfterTheCalculationsOwnMessage) {
    const TooFineCase& c = GetParam();
    const CliRun r = Cli({"solve", "--quiet", SaveStrip(c.meshes)});
    const std::string verdict = c.verdict;
    if (verdict == "yes") {
        EXPECT_EQ(r.Err.find("does not fit the workspace"), std::string::npos) << r.Err;
        return;
    }
    EXPECT_EQ(r.Status, 1);
    // Solve repeats the verdict without its opening words: "no, first exceeded: rows (501 > 500)"
    // becomes "rows (501 > 500)".
    const std::string line = "korvi-cli: the section does not fit the workspace: " +
                             verdict.substr(std::string("no, first exceeded: ").size()) + " (see 'korvi-cli info')\n";
    // Strictly longer, because the calculation's own message has to come before this line.
    ASSERT_GT(r.Err.size(), line.size()) << r.Err;
    EXPECT_TRUE(r.Err.ends_with(line)) << r.Err;
}

// Each refused case keeps the other capacities within bounds or breaks them later in the order.
// The nodes case has exactly 500 columns, which is still allowed, and 500 × 250 = 125,000 nodes.
INSTANTIATE_TEST_SUITE_P(
    Cases, InfoOfATooFineSection,
    ::testing::Values(TooFineCase{"columns", {{300, 1}, {300, 1}}, "no, first exceeded: columns (600 > 500)"},
                      TooFineCase{"rows", {{1, 501}}, "no, first exceeded: rows (501 > 500)"},
                      TooFineCase{"nodes", {{250, 250}, {250, 250}}, "no, first exceeded: nodes (125000 > 100000)"},
                      // 250 rows crossing 10 rectangles: 3 + 2·250 + 2·250 lines + 4·2500 segments entries.
                      TooFineCase{"row_line_information", std::vector<std::pair<int, int>>(10, {1, 250}),
                                  "no, first exceeded: row line information (11003 > 10000)"},
                      TooFineCase{"fits", {{10, 10}, {10, 10}}, "yes"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace korvi
