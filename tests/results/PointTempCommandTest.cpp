#include "results/PointTempCommand.h"

#include <gtest/gtest.h>

#include <memory>

namespace korvi {
namespace {

TEST(PointTempCommand, SwitchingOnOnlySetsTheFlag) {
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
    const char* text;
};

class PointTempReadoutTest : public ::testing::TestWithParam<ReadoutCase> {};

TEST_P(PointTempReadoutTest, ShowsOneDecimalOrBlanksWithoutATemperature) {
    EXPECT_EQ(PointTempReadout(GetParam().temp), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Readouts, PointTempReadoutTest,
                         ::testing::Values(ReadoutCase{20.0f, "temp =  20.0"}, ReadoutCase{-12.34f, "temp = -12.3"},
                                           ReadoutCase{123.45f, "temp = 123.4"}, ReadoutCase{-100.0f, "temp =      "},
                                           ReadoutCase{-99.9f, "temp = -99.9"}));

}  // namespace
}  // namespace korvi
