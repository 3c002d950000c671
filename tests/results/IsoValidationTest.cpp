#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "model/ViewGeometry.h"
#include "platform/headless/ScriptedUiServices.h"
#include "results/PointTemp.h"
#include "solver/RecordPlace.h"
#include "support/QuietCalculation.h"
#include "support/SectionBuilder.h"

// The two validation cases of ISO 10211 for two-dimensional calculations, solved from the
// shipped sections and evaluated only through what the program itself reports: the boundary
// temperatures of the sides, the point query and the third-kind heat flows.
namespace korvi::test {
namespace {

constexpr double kTemperatureTolerance = 0.1;  // K, as the standard asks
constexpr double kHeatFlowTolerance = 0.1;     // W/m

/// Loads and solves a validation section, with the results' monitor for the evaluation.
std::unique_ptr<TempField> SolveValidationCase(const std::string& name) {
    auto ws = NewWorkspace();
    const std::string message = LoadSection(std::string(KORVI_EXAMPLES_DIR) + "/validation/" + name + ".kvd", *ws);
    EXPECT_EQ(message, "");
    ScriptedUiServices ui;
    ViewGeometry view;
    EXPECT_EQ(CalculateQuietly(*ws, ui, &view), 1);
    EXPECT_EQ(ui.Messages(), std::vector<std::string>{"Repeat = " + std::to_string(ws->Repeat)});
    return ws;
}

struct Reference {
    float x, y;  // mm
    double temperature;
};

TEST(IsoValidation, CaseOneColumnQuarterMatchesTheAnalyticalTemperatures) {
    const auto ws = SolveValidationCase("iso10211-case1");
    // Rows from y = 1750 down to 250, columns x = 250 .. 1000 from the cold left side.
    const double expected[7][4] = {{9.7, 13.4, 14.7, 15.1}, {5.3, 8.6, 10.3, 10.8}, {3.2, 5.6, 7.0, 7.5},
                                   {2.0, 3.6, 4.7, 5.0},     {1.3, 2.3, 3.0, 3.2},  {0.7, 1.4, 1.8, 1.9},
                                   {0.3, 0.6, 0.8, 0.9}};
    for (int row = 0; row < 7; ++row) {
        for (int col = 0; col < 4; ++col) {
            const float x = 250.0f * static_cast<float>(col + 1), y = 1750.0f - 250.0f * static_cast<float>(row);
            EXPECT_NEAR(PointTempAt(*ws, x, y), expected[row][col], kTemperatureTolerance) << "x " << x << " y " << y;
        }
    }
}

/// A value of a side's run in BoundaryTemp of the record holding (x, y): value 0 is the run's
/// first end (left end of a bottom or top side), `last` picks the other end.
double SideEnd(const TempField& ws, float x, float y, int side, bool last) {
    const std::optional<PlacedRecord> placed = FindPlacedRecordAt(ws, x, y);
    if (!placed) {
        ADD_FAILURE() << "no record at " << x << ", " << y;
        return 0;
    }
    const BoundaryBlock& block = placed->Place.Block;
    const int m = last ? block.Cells(side) + 1 : 0;
    return ws.BoundaryTemp[static_cast<std::size_t>(block.SegmentStart(side) + m)];
}

TEST(IsoValidation, CaseTwoRoofSectionMatchesTheReferenceHeatFlowAndTemperatures) {
    const auto ws = SolveValidationCase("iso10211-case2");
    // Heat enters through the top (inside, 20 °C) and leaves through the bottom (outside, 0 °C).
    EXPECT_NEAR(ws->TotalInflow, 9.5, kHeatFlowTolerance);
    EXPECT_NEAR(-ws->TotalOutflow, 9.5, kHeatFlowTolerance);

    // A, B, H, I: end values of the bottom and top sides.
    EXPECT_NEAR(SideEnd(*ws, 0, 0, Bottom, false), 7.1, kTemperatureTolerance) << "A";
    EXPECT_NEAR(SideEnd(*ws, 500, 0, Bottom, true), 0.8, kTemperatureTolerance) << "B";
    EXPECT_NEAR(SideEnd(*ws, 0, 47.5f, Top, false), 16.8, kTemperatureTolerance) << "H";
    EXPECT_NEAR(SideEnd(*ws, 500, 47.5f, Top, true), 18.3, kTemperatureTolerance) << "I";

    // C to G: the point query at world points.
    const std::vector<std::pair<const char*, Reference>> points{{"C", {0, 6, 7.9}},   {"D", {15, 6, 6.3}},
                                                                {"E", {500, 6, 0.8}}, {"F", {0, 11, 16.4}},
                                                                {"G", {15, 11, 16.3}}};
    for (const auto& [name, p] : points) EXPECT_NEAR(PointTempAt(*ws, p.x, p.y), p.temperature, kTemperatureTolerance) << name;
}

}  // namespace
}  // namespace korvi::test
