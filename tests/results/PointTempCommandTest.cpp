/*
 * Exercises the point temperature switch and the text of its readout. The toggle flips
 * ShowPointTemp in the workspace and runs the caller's callback only on the way to 0. The text
 * depends on just the temperature and the mesh flag, so it is tested as a table without a
 * workspace.
 */
#include "results/PointTempCommand.h"

#include <gtest/gtest.h>

#include <memory>

namespace korvi {
namespace {

TEST(PointTempCommand, SwitchingOnOnlySetsTheFlag) {
    // Relies on a new workspace starting with the flag at 0.
    const auto ws = std::make_unique<TempField>();
    int restored = 0;
    TogglePointTemp(*ws, [&] { ++restored; });
    EXPECT_EQ(ws->ShowPointTemp, 1);
    EXPECT_EQ(restored, 0);
}

TEST(PointTempCommand, SwitchingOffRestoresTheCornerReadout) {
    const auto ws = std::make_unique<TempField>();
    ws->ShowPointTemp = 1;
    int restored = 0;
    TogglePointTemp(*ws, [&] { ++restored; });
    EXPECT_EQ(ws->ShowPointTemp, 0);
    EXPECT_EQ(restored, 1);
}

struct ReadoutCase {
    float temp;
    bool onCalculationMesh;
    const char* text;
};

class PointTempReadoutTest : public ::testing::TestWithParam<ReadoutCase> {};

TEST_P(PointTempReadoutTest, ShowsOneDecimalAndItsMeshOrBlanksWithoutATemperature) {
    EXPECT_EQ(PointTempReadout(GetParam().temp, GetParam().onCalculationMesh), GetParam().text);
}

// −100 stands for no temperature and blanks the number and the mesh name, while −99.9 still
// prints. Numbers are padded to five characters, and the blank keeps that width.
INSTANTIATE_TEST_SUITE_P(Readouts, PointTempReadoutTest,
                         ::testing::Values(ReadoutCase{20.0f, false, "temp =  20.0  (user mesh)"},
                                           ReadoutCase{-12.34f, false, "temp = -12.3  (user mesh)"},
                                           ReadoutCase{123.45f, false, "temp = 123.4  (user mesh)"},
                                           ReadoutCase{-100.0f, false, "temp =      "},
                                           ReadoutCase{-100.0f, true, "temp =      "},
                                           ReadoutCase{-99.9f, false, "temp = -99.9  (user mesh)"},
                                           ReadoutCase{13.76f, true, "temp =  13.8  (calculation mesh)"}));

}  // namespace
}  // namespace korvi
