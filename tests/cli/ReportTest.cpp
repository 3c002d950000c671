// The calculation report: its description against the analyses korvi-cli prints, and the PDF
// and HTML that `korvi-cli report` writes, read back with poppler's tools.

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "cli/CliTestFiles.h"
#include "cli/SolvedSection.h"
#include "document/report/BuildReport.h"
#include "model/MaterialCatalogue.h"
#include "platform/Colour.h"
#include "platform/Format.h"
#include "results/DewPointCheck.h"
#include "results/LinearTransmittance.h"
#include "solver/Palette.h"

namespace korvi {
namespace {

using testing::ExamplePath;
using testing::Quoted;
using testing::ReadText;
using testing::RunProgram;
using testing::RunResult;
using testing::WorkPath;

using Json = nlohmann::json;

// Indexed by side number: 0 left, 1 bottom, 2 right, 3 top. SideNumber uses the same order for the
// English names, so the two tables have to change together.
const char* const kSideNames[4] = {"左", "下", "右", "上"};

// Turns the side name in the JSON output into an index for kSideNames. The callers use the result
// directly, so the name has to be one of the four.
int SideNumber(const std::string& english) {
    const char* names[4] = {"left", "bottom", "right", "top"};
    for (int s = 0; s < 4; ++s)
        if (english == names[s]) return s;
    return -1;
}

/// The tables of a section, in order.
std::vector<const ReportTable*> Tables(const ReportSection& s) {
    // The pointers refer to blocks inside the section, so the section must outlive the list.
    std::vector<const ReportTable*> tables;
    for (const ReportBlock& b : s.Blocks)
        if (const auto* t = std::get_if<ReportTable>(&b)) tables.push_back(t);
    return tables;
}

/// The value of the row whose first cell begins with label in a section's tables of figures.
std::string Figure(const ReportSection& s, const std::string& label) {
    // Only rows of exactly two cells count as figures, which keeps the wider tables of sides and
    // layers out of the search. The label is matched as a prefix, so a caller may leave off its
    // end; the first match wins.
    for (const ReportTable* t : Tables(s))
        for (const auto& row : t->Rows)
            if (row.size() == 2 && row[0].rfind(label, 0) == 0) return row[1];
    ADD_FAILURE() << "no figure '" << label << "' in " << s.Id;
    return {};
}

/// A printed figure is the JSON value rounded to the decimals it shows.
void ExpectPrinted(const std::string& cell, double value) {
    // The allowed difference follows from the decimals in the cell: "1.24" has two, so the value
    // may be 0.005 away, and a cell without a point may be 0.5 away. Counting stops at the first
    // character that is not a digit, so a unit after the number does no harm. The extra 1e-12
    // covers values that lie on a rounding boundary.
    const std::size_t point = cell.find('.');
    int decimals = 0;
    if (point != std::string::npos)
        while (point + 1 + static_cast<std::size_t>(decimals) < cell.size() && std::isdigit(static_cast<unsigned char>(cell[point + 1 + static_cast<std::size_t>(decimals)])))
            ++decimals;
    EXPECT_NEAR(std::stod(cell), value, 0.5 * std::pow(10.0, -decimals) + 1e-12) << cell;
}

/// The shipped wall corner, solved once per test, with the analyses korvi-cli prints of it.
class ReportOfTheWallCorner : public ::testing::Test {
protected:
    std::string solved_ = WorkPath("-solved.kvd");
    Json solve_, psi_, summary_, dewpoint_;

    // The solve has to come first, because the other three commands read the file it writes. A
    // failed assertion here keeps the test body from running. The commands psi and dewpoint are
    // given an Rsi of 0.25 because the report's figures are labelled with that value.
    void SetUp() override {
        const RunResult s = RunProgram("solve --json " + Quoted(ExamplePath("wall-corner.kvd")) + " -o " + Quoted(solved_));
        ASSERT_EQ(s.Status, 0) << s.Err;
        solve_ = Json::parse(s.Out);
        psi_ = Json::parse(RunProgram("psi --json --rsi 0.25 " + Quoted(solved_)).Out);
        summary_ = Json::parse(RunProgram("summary --json " + Quoted(solved_)).Out);
        dewpoint_ = Json::parse(RunProgram("dewpoint --json --rsi 0.25 " + Quoted(solved_)).Out);
    }

    // Builds the description in the test process from the same solved file the commands read. The
    // figures in the JSON and those in the report therefore come from separate runs of the
    // analyses.
    ReportDocument Describe(const ReportRequest& request = {}) {
        std::ostringstream err;
        const std::unique_ptr<TempField> ws = LoadSolvedSection(solved_, err);
        EXPECT_TRUE(ws) << err.str();
        // The function returns a value, so a fatal assertion cannot be used here; an empty
        // document is returned instead.
        if (!ws) return {};
        return BuildReport(*ws, CollectReportAnalyses(*ws, request), {"wall-corner.kvd", "Korvi test", "2026-01-02"},
                           nullptr);
    }

    /// Writes the report and gives the page count it prints.
    int WriteReport(const std::string& output) {
        const RunResult r = RunProgram("report " + Quoted(solved_) + " -o " + Quoted(output));
        EXPECT_EQ(r.Status, 0) << r.Err;
        // The number is read straight after the first " (" of the output, and atoi stops at the
        // first character that is not a digit. Without a bracket the result is 0, which both
        // callers reject.
        const std::size_t open = r.Out.find(" (");
        return open == std::string::npos ? 0 : std::atoi(r.Out.c_str() + open + 2);
    }
};

// Compares each figure with the JSON value it should show, section by section, and takes the order
// of rows in the tables to be the order of entries in the JSON arrays.
TEST_F(ReportOfTheWallCorner, TheDescriptionHoldsEveryFigureOfPsiSummaryAndDewpoint) {
    const ReportDocument report = Describe();
    std::vector<std::string> ids;
    for (const ReportSection& s : report.Sections) ids.push_back(s.Id);
    // The whole list is compared, so a section that is added, dropped or moved fails here.
    EXPECT_EQ(ids, (std::vector<std::string>{"section", "materials", "boundaries", "mesh", "temperature", "flows", "psi",
                                             "surface", "humidity", "accuracy"}));
    EXPECT_EQ(report.FileName, "wall-corner.kvd");

    const ReportSection& psi = *report.Find("psi");
    ExpectPrinted(Figure(psi, "标记边的热流 Φ"), psi_["Q"]);
    ExpectPrinted(Figure(psi, "二维热耦合系数 L2D"), psi_["L2D"]);
    ExpectPrinted(Figure(psi, "平均传热系数 U0"), psi_["U0"]);
    ExpectPrinted(Figure(psi, "标记长度 L"), psi_["L"]);
    ExpectPrinted(Figure(psi, "线传热系数 ψ"), psi_["Psi"]);
    const std::vector<const ReportTable*> psiTables = Tables(psi);
    // The tables are picked by position below, so their number has to be settled first.
    ASSERT_EQ(psiTables.size(), 4u);
    ASSERT_EQ(psiTables[1]->Rows.size(), psi_["Elements"].size());
    for (std::size_t j = 0; j < psi_["Elements"].size(); ++j) {
        const Json& element = psi_["Elements"][j];
        const auto& row = psiTables[1]->Rows[j];
        EXPECT_EQ(row[0], std::to_string(element["Element"].get<int>()));
        ExpectPrinted(row[3], element["R"]);
        ExpectPrinted(row[4], element["U"]);
        // The length is taken from the first group, whose elements are expected in the same order
        // as the main list.
        ExpectPrinted(row[5], psi_["Groups"][0]["Elements"][j]["Length"]);
    }
    ASSERT_EQ(psiTables[2]->Rows.size(), psi_["Sides"].size());
    for (std::size_t i = 0; i < psi_["Sides"].size(); ++i) {
        const Json& side = psi_["Sides"][i];
        const auto& row = psiTables[2]->Rows[i];
        EXPECT_EQ(row[0], std::to_string(side["Record"].get<int>()));
        EXPECT_EQ(row[1], kSideNames[SideNumber(side["Side"])]);
        ExpectPrinted(row[2], side["Q"]);
        ExpectPrinted(row[3], side["Length"]);
        EXPECT_EQ(row[5], std::to_string(side["Element"].get<int>()));
    }
    ASSERT_EQ(psiTables[3]->Rows.size(), psi_["MainSection"].size());
    for (std::size_t i = 0; i < psi_["MainSection"].size(); ++i) {
        const Json& layer = psi_["MainSection"][i];
        const auto& row = psiTables[3]->Rows[i];
        EXPECT_EQ(row[0], std::to_string(layer["Record"].get<int>()));
        ExpectPrinted(row[1], layer["Thickness"]);
        ExpectPrinted(row[2], layer["Lambda"]);
        ExpectPrinted(row[3], layer["Resistance"]);
    }

    const ReportSection& surface = *report.Find("surface");
    const Json& inner = psi_["InnerSurface"];
    ExpectPrinted(Figure(surface, "内表面最低温度"), inner["ThetaSiMin"]);
    // The place is one sentence made of the record number, the side and the coordinates, so it is
    // rebuilt from the JSON with one decimal and compared as a whole.
    EXPECT_EQ(Figure(surface, "所在位置"),
              "矩形 " + std::to_string(inner["Record"].get<int>()) + " " + kSideNames[SideNumber(inner["Side"])] +
                  "边，x = " + Format("%.1f", inner["X"].get<double>()) + " mm，y = " +
                  Format("%.1f", inner["Y"].get<double>()) + " mm");
    ExpectPrinted(Figure(surface, "温度系数 fRsi（计算所用的 Rsi）"), inner["FRsi"]);
    // The temperature and factor appear twice, once for the Rsi of the calculation and once for
    // 0.25. The labels break off after the number because they are matched as prefixes.
    ExpectPrinted(Figure(surface, "θsi,min °C（Rsi = 0.25"), psi_["Rsi"]["ThetaSiMin"]);
    ExpectPrinted(Figure(surface, "温度系数 fRsi（Rsi = 0.25"), psi_["Rsi"]["FRsi"]);

    const ReportSection& flows = *report.Find("flows");
    ExpectPrinted(Figure(flows, "流入热流"), summary_["In"]);
    ExpectPrinted(Figure(flows, "流入边界长度"), summary_["InLength"]);
    ExpectPrinted(Figure(flows, "流出热流"), summary_["Out"]);
    ExpectPrinted(Figure(flows, "流出边界长度"), summary_["OutLength"]);
    ExpectPrinted(Figure(flows, "热平衡误差"), summary_["ErrorPercent"]);
    ExpectPrinted(Figure(flows, "流入侧传热系数"), summary_["InCoefficient"]);
    ExpectPrinted(Figure(flows, "流出侧传热系数"), summary_["OutCoefficient"]);
    // The table of sides is the first of its section.
    const ReportTable& sides = *Tables(flows)[0];
    ASSERT_EQ(sides.Rows.size(), solve_["sideFlows"].size());
    for (std::size_t i = 0; i < sides.Rows.size(); ++i) {
        const Json& side = solve_["sideFlows"][i];
        const auto& row = sides.Rows[i];
        EXPECT_EQ(row[0], std::to_string(side["rect"].get<int>()));
        EXPECT_EQ(row[1], kSideNames[SideNumber(side["side"])]);
        ExpectPrinted(row[2], side["Tf"]);
        ExpectPrinted(row[3], side["alpha"]);
        ExpectPrinted(row[4], side["surfaceTemp"]);
        ExpectPrinted(row[5], side["q"]);
        ExpectPrinted(row[6], side["Q"]);
        ExpectPrinted(row[7], side["share"]);
    }

    const ReportSection& humidity = *report.Find("humidity");
    ExpectPrinted(Figure(humidity, "室外空气温度"), dewpoint_["Outdoor"]);
    ExpectPrinted(Figure(humidity, "室内空气温度"), dewpoint_["Indoor"]);
    ExpectPrinted(Figure(humidity, "室内相对湿度"), dewpoint_["Humidity"]);
    ExpectPrinted(Figure(humidity, "露点温度"), dewpoint_["DewPoint"]);
    // The flags decide which sentence the report prints, so they are asserted before the sentence
    // is compared. This section passes the condensation check and fails the mould check, which
    // covers one good and one bad outcome.
    ASSERT_TRUE(dewpoint_["Mould"]["CondensationFree"].get<bool>());
    EXPECT_EQ(Figure(humidity, "结露检查"), "θsi,min 高于露点：内表面不结露");
    ExpectPrinted(Figure(humidity, "霉菌临界温度"), dewpoint_["Mould"]["ThetaSiMould"]);
    ExpectPrinted(Figure(humidity, "所需温度系数 fRsi,min"), dewpoint_["Mould"]["FRsiMin"]);
    ASSERT_FALSE(dewpoint_["Mould"]["MouldPasses"].get<bool>());
    EXPECT_EQ(Figure(humidity, "防霉检查"), "fRsi（Rsi = 0.25）低于 fRsi,min：有霉变危险");

    // Both pictures are drawn, and the mesh is the user's with its estimate unknown.
    for (const char* id : {"section", "temperature"}) {
        // The picture has to be the first block of its section.
        const auto* picture = std::get_if<ReportPicture>(&report.Find(id)->Blocks[0]);
        ASSERT_NE(picture, nullptr) << id;
        EXPECT_GT(picture->Image->Width(), 0);
    }
    // The 60 × 60 grid of the user's mesh, notch included.
    EXPECT_EQ(Figure(*report.Find("mesh"), "节点数"), "3600");
    EXPECT_NE(Figure(*report.Find("accuracy"), "Q 的估计误差").find("未知"), std::string::npos);
}

TEST_F(ReportOfTheWallCorner, WithTheAutomaticMeshItGivesTheEstimatedErrorsOfSolveAuto) {
    const RunResult s = RunProgram("solve --auto --json " + Quoted(solved_));
    ASSERT_EQ(s.Status, 0) << s.Err;
    const Json automatic = Json::parse(s.Out)["calculationMesh"];
    ReportRequest request;
    // A default target switches the automatic mesh on. The figures can only agree if solve --auto
    // works with the same target.
    request.Automatic = AutoMeshTarget{};
    const ReportDocument report = Describe(request);
    const ReportSection& accuracy = *report.Find("accuracy");
    ExpectPrinted(Figure(accuracy, "自动网格的总热流"), automatic["Q"]);
    // The JSON holds a fraction and the report a percentage: 0.002 is printed as 0.2.
    ExpectPrinted(Figure(accuracy, "Q 的估计误差"), automatic["estimatedRelativeErrorOfQ"].get<double>() * 100);
    ExpectPrinted(Figure(accuracy, "自动网格的 θsi,min"), automatic["thetaSiMin"]["value"]);
    ExpectPrinted(Figure(accuracy, "θsi,min 的估计误差"), automatic["estimatedErrorOfThetaSiMin"]);
    // The cell says more than the node count, so the count is looked for inside it.
    EXPECT_NE(Figure(*report.Find("mesh"), "自动网格（误差估计用）")
                  .find(std::to_string(automatic["nodes"].get<long long>()) + " 个节点"),
              std::string::npos);
}

TEST_F(ReportOfTheWallCorner, ThePdfHasItsPagesAndSearchableFiguresAndNames) {
    const std::string pdf = WorkPath(".pdf");
    const int pages = WriteReport(pdf);
    // The exact number of pages is left open here, but it must match what pdfinfo reports below.
    EXPECT_GE(pages, 3);
    EXPECT_LE(pages, 8);
    const std::string info = WorkPath(".info");
    ASSERT_EQ(std::system(("pdfinfo " + Quoted(pdf) + " > " + Quoted(info)).c_str()), 0);
    // The run of spaces is the padding pdfinfo puts after its label, so it is part of the match.
    EXPECT_NE(ReadText(info).find("Pages:           " + std::to_string(pages) + "\n"), std::string::npos)
        << ReadText(info);
    EXPECT_NE(ReadText(info).find("A4"), std::string::npos);
    const std::string text = WorkPath(".txt");
    ASSERT_EQ(std::system(("pdftotext " + Quoted(pdf) + " " + Quoted(text)).c_str()), 0);
    const std::string words = ReadText(text);
    // Finding these words in the extracted text shows that the PDF holds characters, Chinese ones
    // included, and not just drawn shapes. The last entry is the footer of the final page, such as
    // "第 4 页，共 4 页" for four pages.
    for (const std::string& part :
         {Format("%.4f", psi_["Psi"].get<double>()), Format("%.4f", psi_["InnerSurface"]["FRsi"].get<double>()),
          Format("%.4f", psi_["Rsi"]["FRsi"].get<double>()), Format("%.4f", summary_["Out"].get<double>()),
          Format("%.4f", solve_["sideFlows"][2]["Q"].get<double>()), std::string("聚苯板"), std::string("钢筋混凝土"),
          std::string("加气混凝土"), std::string("fRsi"), std::string("ψ"),
          "第 " + std::to_string(pages) + " 页，共 " + std::to_string(pages) + " 页"})
        EXPECT_NE(words.find(part), std::string::npos) << part;
}

/// A page rasterised by pdftoppm, at about the pictures' own resolution.
struct Raster {
    // A width of 0 means that the page could not be rasterised; the callers assert on it before
    // looking at pixels.
    int Width = 0, Height = 0;
    std::vector<unsigned char> Rgb;

    // Pixels are stored row by row with three bytes each: in a raster 900 wide, (2, 1) starts at
    // byte 3 × 902 = 2706. There is no range check, so x and y must lie inside the raster.
    Colour At(int x, int y) const {
        const std::size_t i = 3 * (static_cast<std::size_t>(y) * static_cast<std::size_t>(Width) + static_cast<std::size_t>(x));
        // The qualifier is needed because the member Rgb hides the function of that name.
        return korvi::Rgb(Rgb[i], Rgb[i + 1], Rgb[i + 2]);
    }
};

Raster Rasterise(const std::string& pdf, int page) {
    const std::string prefix = WorkPath("-page");
    // With -singlefile the tool writes the prefix plus ".ppm", without a page number, which is the
    // name opened below.
    const std::string command = "pdftoppm -r 110 -f " + std::to_string(page) + " -l " + std::to_string(page) +
                                " -singlefile " + Quoted(pdf) + " " + Quoted(prefix);
    Raster r;
    if (std::system(command.c_str()) != 0) return r;
    std::ifstream in(prefix + ".ppm", std::ios::binary);
    std::string magic;
    int depth = 0;
    in >> magic >> r.Width >> r.Height >> depth;
    // Exactly one whitespace byte separates the header from the pixels. It is taken by hand, as
    // formatted extraction would also skip pixel bytes that happen to look like whitespace.
    in.get();
    r.Rgb.resize(static_cast<std::size_t>(3 * r.Width * r.Height));
    in.read(reinterpret_cast<char*>(r.Rgb.data()), static_cast<std::streamsize>(r.Rgb.size()));
    return r;
}

// The tolerance applies to each channel on its own, so smoothed edges still count as the colour
// they came from.
bool Near(Colour a, Colour b, int tolerance) {
    return std::abs(RedOf(a) - RedOf(b)) <= tolerance && std::abs(GreenOf(a) - GreenOf(b)) <= tolerance &&
           std::abs(BlueOf(a) - BlueOf(b)) <= tolerance;
}

int Count(const Raster& r, Colour c, int tolerance) {
    int n = 0;
    for (int y = 0; y < r.Height; ++y)
        for (int x = 0; x < r.Width; ++x) n += Near(r.At(x, y), c, tolerance) ? 1 : 0;
    return n;
}

TEST_F(ReportOfTheWallCorner, RasterisedPagesShowTheHatchesAndTheColourMap) {
    const std::string pdf = WorkPath(".pdf");
    ASSERT_GT(WriteReport(pdf), 0);
    // Page 1: the section, each material's hatch lines in its colour between white gaps.
    const Raster first = Rasterise(pdf, 1);
    ASSERT_GT(first.Width, 0);
    const MaterialColourTable colours = DefaultMaterialColours();
    // Hatch lines are thin and mostly blended with the white around them, hence the wide tolerance
    // of 40.
    for (int material : {1, 3, 4}) EXPECT_GT(Count(first, colours[static_cast<std::size_t>(material)], 40), 300) << material;
    EXPECT_GT(Count(first, kWhite, 8), first.Width * first.Height / 2);
    // The colour map starts a page of its own: page 3 here. Most of the palette shows on it.
    const Raster map = Rasterise(pdf, 3);
    ASSERT_GT(map.Width, 0);
    const std::vector<Colour> palette = MakeTemperaturePalette();
    int shown = 0;
    // Samples every 24th colour, since each count goes through the whole page, and adds one for
    // each colour found at least once.
    for (std::size_t i = 0; i < palette.size(); i += 24) shown += Count(map, palette[i], 6) > 0 ? 1 : 0;
    EXPECT_GT(shown, 40) << "of " << palette.size() / 24;
}

// Takes each section through solve and report in both formats, then looks at the HTML for its
// pictures and for the reasons given where an analysis does not apply.
TEST(KorviCliReport, EveryShippedSectionGetsItsReportInBothFormats) {
    int sections = 0;
    for (const char* folder : {"", "/validation", "/../bench/sections"}) {
        for (const auto& entry : std::filesystem::directory_iterator(std::string(KORVI_EXAMPLES_DIR) + folder)) {
            if (entry.path().extension() != ".kvd") continue;
            ++sections;
            const std::string name = entry.path().stem().string();
            // The section name is part of the scratch path, so the files of one section do not
            // overwrite those of another.
            const std::string solved = WorkPath("-" + name + ".kvd");
            const RunResult s = RunProgram("solve --quiet " + Quoted(entry.path().string()) + " -o " + Quoted(solved));
            ASSERT_EQ(s.Status, 0) << name << ": " << s.Err;
            for (const char* format : {".pdf", ".html"}) {
                const std::string output = WorkPath("-" + name + format);
                const RunResult r = RunProgram("report " + Quoted(solved) + " -o " + Quoted(output));
                EXPECT_EQ(r.Status, 0) << name << format << ": " << r.Err;
                // A report that succeeds must also stay silent on the error stream.
                EXPECT_TRUE(r.Err.empty()) << name << format << ": " << r.Err;
                EXPECT_GT(std::filesystem::file_size(output), 10000u) << name << format;
            }
            const std::string html = ReadText(WorkPath("-" + name + ".html"));
            EXPECT_EQ(html.rfind("<!DOCTYPE html>", 0), 0u) << name;
            std::size_t pictures = 0;
            // Each picture is embedded as a data URI, so counting these openings counts the
            // pictures: the section and the colour map.
            for (std::size_t at = html.find("src=\"data:image/png;base64,"); at != std::string::npos;
                 at = html.find("src=\"data:image/png;base64,", at + 1))
                ++pictures;
            EXPECT_EQ(pictures, 2u) << name;
            // The sections ψ does not apply to say so with the reason, and the report goes on.
            if (name == "iso10211-case1" || name == "metal-profile") {
                EXPECT_NE(html.find(std::string("不适用：") + kTransmittanceConditionsMessage), std::string::npos) << name;
                // The accuracy heading shows that the report carried on after the section that
                // does not apply.
                EXPECT_NE(html.find("计算精度"), std::string::npos) << name;
            }
            if (name == "iso10211-case1") {
                EXPECT_NE(html.find(std::string("不适用：") + kNoIndoorAirMessage), std::string::npos);
            }
        }
    }
    // The fixed number catches a folder that came up short; it has to be raised when a section is
    // added.
    EXPECT_EQ(sections, 8);  // with ISO 10211 case 2 drawn with 10 mm cells
}

TEST(KorviCliReport, AFileWithoutResultIsRefusedAndNothingIsWritten) {
    const std::string folder = WorkPath("-out");
    // Files left by an earlier run would make the final check for an empty folder fail.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    for (const char* format : {".pdf", ".html"}) {
        const std::string output = folder + "/report" + format;
        const RunResult r = RunProgram("report " + Quoted(ExamplePath("wall-corner.kvd")) + " -o " + Quoted(output));
        EXPECT_EQ(r.Status, 1) << format;
        EXPECT_NE(r.Err.find("holds no result"), std::string::npos) << r.Err;
        // The message also has to name the command that produces a result.
        EXPECT_NE(r.Err.find("korvi-cli solve"), std::string::npos) << r.Err;
        EXPECT_TRUE(r.Out.empty()) << r.Out;
    }
    EXPECT_TRUE(std::filesystem::is_empty(folder));
}

}  // namespace
}  // namespace korvi
