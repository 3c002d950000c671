/*
 * Holds the ISO 13788 mould assessment to hand-worked numbers. The saturation formula and its
 * inverse come first, because CheckMould depends on both: it inverts the indoor vapour pressure
 * divided by 0.8. The resulting temperature gives a required factor, and a verdict follows only
 * when the section's own factor is supplied.
 */
#include "results/MouldCheck.h"

#include <gtest/gtest.h>

#include <cmath>

namespace korvi {
namespace {

TEST(MouldCheck, SaturationPressureOfIso13788AndItsInverse) {
    EXPECT_NEAR(Iso13788SaturationPressure(0.0), 610.5, 1e-9);
    EXPECT_NEAR(Iso13788SaturationPressure(20.0), 2336.95, 0.01);
    EXPECT_NEAR(Iso13788SaturationPressure(-10.0), 259.33, 0.01);
    // The values around zero matter because the formula uses different coefficients below
    // freezing, and the inverse must pick the matching branch.
    for (double t : {-30.0, -10.0, -0.5, 0.0, 0.5, 12.6, 20.0, 45.0})
        EXPECT_NEAR(Iso13788SaturationTemperature(Iso13788SaturationPressure(t)), t, 1e-9) << t;
    EXPECT_TRUE(std::isnan(Iso13788SaturationTemperature(0.0)));
}

// Hand values: p_i = φ·610.5·e^(17.269·θi/(237.3 + θi)), θsi,mould from p_i / 0.8 by the
// inverse, fRsi,min = (θsi,mould − θe) / (θi − θe).
TEST(MouldCheck, TheMouldTemperatureAndRequiredFactorAtIndoorConditions) {
    struct Case {
        double indoor, humidity, outdoor, mould, fRsiMin;
    };
    // For 20 °C, 60 % and −10 °C: 0.6 · 2336.95 / 0.8 = 1752.7 Pa, which inverts to 15.435 °C, and
    // 25.435 / 30 = 0.8478.
    for (const Case c : {Case{20, 50, -10, 12.625, 0.7542}, Case{20, 60, -10, 15.435, 0.8478}, Case{20, 60, 0, 15.435, 0.7717},
                         Case{18, 70, -5, 15.894, 0.9084}, Case{22, 40, -15, 11.105, 0.7055}, Case{5, 90, -5, 6.699, 1.1699}}) {
        const MouldCheck m = CheckMould(c.indoor, c.humidity, c.outdoor, std::nullopt);
        EXPECT_NEAR(m.MouldTemp, c.mould, 0.001) << c.indoor << " " << c.humidity;
        EXPECT_NEAR(m.FRsiMin, c.fRsiMin, 0.0001) << c.indoor << " " << c.humidity << " " << c.outdoor;
        EXPECT_FALSE(m.Passes.has_value());
    }
}

TEST(MouldCheck, TheSectionPassesWhenItsFactorReachesTheRequiredOne) {
    // The required factor is 0.8478, between these two.
    EXPECT_EQ(CheckMould(20, 60, -10, 0.85).Passes, true);
    EXPECT_EQ(CheckMould(20, 60, -10, 0.84).Passes, false);
    EXPECT_FALSE(CheckMould(20, 60, 20, 0.9).Passes.has_value());  // one air: no factor required
    EXPECT_FALSE(std::isfinite(CheckMould(20, 0, -10, 0.9).MouldTemp));
}

}  // namespace
}  // namespace korvi
