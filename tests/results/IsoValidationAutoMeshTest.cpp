#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "results/AutomaticMesh.h"
#include "support/SectionBuilder.h"

namespace korvi::test {
namespace {

// The two ISO 10211 validation cases on the automatic mesh, from the shipped sections' own
// meshes and from case 2 as a user draws it with cells of about 10 mm: the references of ISO
// 10211 within the tolerances the standard gives (0.1 K, 0.1 W/m).
constexpr double kTemperatureTolerance = 0.1;
constexpr double kHeatFlowTolerance = 0.1;

struct Reference {
    double x, y, temperature;  // mm, °C
};

AutoMeshResult SolveAutomatically(const std::string& name, Rect& table) {
    auto ws = NewWorkspace();
    EXPECT_EQ(LoadSection(std::string(KORVI_EXAMPLES_DIR) + "/validation/" + name + ".kvd", *ws), "");
    table = ws->Rects;
    return SolveOnAutomaticMesh(table, {}, nullptr);
}

class CaseTwo : public ::testing::TestWithParam<const char*> {};

TEST_P(CaseTwo, MatchesTheReferenceHeatFlowAndTemperatures) {
    Rect table;
    const AutoMeshResult result = SolveAutomatically(GetParam(), table);
    ASSERT_EQ(result.End, AutoMeshEnd::Reached) << result.Problem;
    EXPECT_NEAR(result.Figures.TotalHeatFlow(), 9.5, kHeatFlowTolerance);
    const std::vector<std::pair<const char*, Reference>> points{
        {"A", {0, 0, 7.1}},   {"B", {500, 0, 0.8}},   {"C", {0, 6, 7.9}},       {"D", {15, 6, 6.3}},
        {"E", {500, 6, 0.8}}, {"F", {0, 11, 16.4}},   {"G", {15, 11, 16.3}},    {"H", {0, 47.5, 16.8}},
        {"I", {500, 47.5, 18.3}}};
    for (const auto& [name, p] : points) {
        const std::optional<double> t = result.TemperatureAt(table, p.x, p.y);
        ASSERT_TRUE(t) << name;
        EXPECT_NEAR(*t, p.temperature, kTemperatureTolerance) << name;
    }
}

INSTANTIATE_TEST_SUITE_P(IsoValidationAutoMesh, CaseTwo, ::testing::Values("iso10211-case2", "iso10211-case2-coarse"),
                         [](const auto& info) {
                             return std::string(info.param) == "iso10211-case2" ? "Graded" : "DrawnWith10mmCells";
                         });

TEST(IsoValidationAutoMesh, CaseOneColumnQuarterMatchesTheAnalyticalTemperatures) {
    Rect table;
    const AutoMeshResult result = SolveAutomatically("iso10211-case1", table);
    ASSERT_TRUE(result.Solved()) << result.Problem;
    // Two first-kind sides of different temperatures meet: the flow is not aimed at.
    EXPECT_TRUE(result.TemperatureJump);
    EXPECT_FALSE(result.RelativeErrorOfQ);
    const double expected[7][4] = {{9.7, 13.4, 14.7, 15.1}, {5.3, 8.6, 10.3, 10.8}, {3.2, 5.6, 7.0, 7.5},
                                   {2.0, 3.6, 4.7, 5.0},     {1.3, 2.3, 3.0, 3.2},  {0.7, 1.4, 1.8, 1.9},
                                   {0.3, 0.6, 0.8, 0.9}};
    for (int row = 0; row < 7; ++row) {
        for (int col = 0; col < 4; ++col) {
            const double x = 250.0 * (col + 1), y = 1750.0 - 250.0 * row;
            const std::optional<double> t = result.TemperatureAt(table, x, y);
            ASSERT_TRUE(t) << "x " << x << " y " << y;
            EXPECT_NEAR(*t, expected[row][col], kTemperatureTolerance) << "x " << x << " y " << y;
        }
    }
}

}  // namespace
}  // namespace korvi::test
