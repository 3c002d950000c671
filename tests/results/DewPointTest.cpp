/*
 * Checks the dew point calculation from the formulas up to the dialog and the search for its
 * starting airs. Saturation pressure times relative humidity gives the vapour pressure, and
 * DewPointTemp turns that back into a temperature. The dialog tests need no window: they call
 * Start, write into the text members and then call OnEditChange with a control's id, since the
 * values follow that call and not the assignment. The last test checks how FindDewPointAirs picks
 * the indoor and outdoor air from the third-kind sides of a section.
 */
#include "results/DewPoint.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "platform/Format.h"
#include "results/CDewPointDlg.h"
#include "support/SectionOnMesh.h"

namespace korvi {
namespace {

TEST(DewPointTest, SaturationPressureFollowsWaterAboveZeroAndIceBelow) {
    EXPECT_NEAR(SaturationPressure(0.0f), 611.2, 0.05);
    EXPECT_NEAR(SaturationPressure(-0.1f), 606.1, 0.05);
    EXPECT_NEAR(SaturationPressure(20.0f), 2338.8, 0.1);
    EXPECT_NEAR(SaturationPressure(5.0f), 872.5, 0.1);
    // Published values (ASHRAE tables): 100 °C boils at about 101.42 kPa, −20 °C over ice 103.2 Pa.
    EXPECT_NEAR(SaturationPressure(100.0f), 101418.0, 50.0);
    EXPECT_NEAR(SaturationPressure(-20.0f), 103.24, 0.05);
}

TEST(DewPointTest, DewPointsAboveAndBelowFreezing) {
    // Air of 20 °C at 60 %: 0.6 · 2338.8 = 1403.3 Pa, above the 611.2 Pa at 0 °C, so the dew point
    // is positive. The next line has 0.5 · 872.5 = 436.3 Pa, below that limit, and needs the ice
    // branch.
    EXPECT_NEAR(DewPointTemp(0.6 * SaturationPressure(20.0f)), 12.04, 0.005);
    EXPECT_NEAR(DewPointTemp(0.5 * SaturationPressure(5.0f)), -4.03, 0.005);
    // Saturated air condenses at about its own temperature.
    for (float t : {2.0f, 10.0f, 25.0f, 40.0f}) EXPECT_NEAR(DewPointTemp(SaturationPressure(t)), t, 0.1) << t;
}

TEST(DewPointTest, NoDewPointWithoutVapour) {
    // A missing, negative or non-finite vapour pressure must come back as a non-finite
    // temperature, which the dialog shows as an empty text.
    for (double pw : {0.0, -5.0, std::nan(""), HUGE_VAL}) EXPECT_FALSE(std::isfinite(DewPointTemp(pw))) << pw;
}

TEST(CDewPointDlgTest, StartShowsOneDecimalTypingTwo) {
    CDewPointDlg d;
    // The indoor air comes first, then the outdoor air. The humidity of 60 % is the dialog's own
    // starting value.
    d.Start({20.0f, -10.0f});
    EXPECT_EQ(d.m_OutdoorText, " -10.0");
    EXPECT_EQ(d.m_PressureText, "101325");
    EXPECT_EQ(d.m_IndoorText, "  20.0");
    EXPECT_EQ(d.m_HumidityText, "  60.0");
    EXPECT_EQ(d.m_DewPointText, "  12.0");
    EXPECT_NEAR(d.m_SatPressure, 2338.8, 0.1);
    EXPECT_NEAR(d.m_VapourPressure, 1403.3, 0.1);
    EXPECT_NEAR(d.m_DewPoint, 12.04, 0.005);

    // The number is read from the front of the text and the rest is ignored. Half of 2338.8 Pa is
    // 1169.4 Pa, which condenses at 9.30 °C.
    d.m_HumidityText = "50 %";
    d.OnEditChange(CDewPointDlg::kHumidityId);
    EXPECT_EQ(d.m_Humidity, 50.0f);
    EXPECT_EQ(d.m_DewPointText, "  9.30");

    // The humidity of 50 % from the step before still applies, so this is the 436.3 Pa case of the
    // formula test.
    d.m_IndoorText = "5abc";
    d.OnEditChange(CDewPointDlg::kIndoorId);
    EXPECT_EQ(d.m_IndoorTemp, 5.0f);
    EXPECT_NEAR(d.m_DewPoint, -4.03, 0.005);
    EXPECT_EQ(d.m_DewPointText, " -4.03");
}

TEST(CDewPointDlgTest, TextsWithoutANumberCountAsZeroAndUndefinedDewPointsShowEmpty) {
    CDewPointDlg d;
    d.Start({20.0f, -10.0f});
    d.m_HumidityText = "abc";
    d.OnEditChange(CDewPointDlg::kHumidityId);
    EXPECT_EQ(d.m_Humidity, 0.0f);
    EXPECT_FALSE(std::isfinite(d.m_DewPoint));
    EXPECT_EQ(d.m_DewPointText, "");

    // A valid text brings the value back: an undefined result leaves nothing behind that blocks
    // the next one.
    d.m_HumidityText = "60";
    d.OnEditChange(CDewPointDlg::kHumidityId);
    EXPECT_EQ(d.m_DewPointText, " 12.04");
    d.m_IndoorText = "1e300";  // beyond the float range
    d.OnEditChange(CDewPointDlg::kIndoorId);
    EXPECT_EQ(d.m_DewPointText, "");
    // An empty text counts as 0 °C, which lies within the range, so a dew point is shown again.
    d.m_IndoorText = "";
    d.OnEditChange(CDewPointDlg::kIndoorId);
    EXPECT_EQ(d.m_IndoorTemp, 0.0f);
    EXPECT_NE(d.m_DewPointText, "");

    // Other controls are not followed.
    const std::string shown = d.m_DewPointText;
    // The indoor text really changes here, so a recalculation on the outdoor id would show up as a
    // different dew point.
    d.m_IndoorText = "30";
    d.OnEditChange(CDewPointDlg::kOutdoorId);
    EXPECT_EQ(d.m_DewPointText, shown);
}

/// Inputs at and beyond the range of the formulas: indoor air, outdoor air, humidity.
struct DewPointInputs {
    float indoor, outdoor, humidity;
    bool inRange;
};

class CDewPointDlgRange : public ::testing::TestWithParam<DewPointInputs> {};

TEST_P(CDewPointDlgRange, ShowsNoValueAndRefusesOkOutsideTheFormulasRange) {
    const DewPointInputs& in = GetParam();
    CDewPointDlg d;
    d.Start({in.indoor, in.outdoor});
    d.m_HumidityText = Format("%g", static_cast<double>(in.humidity));
    d.OnEditChange(CDewPointDlg::kHumidityId);
    EXPECT_EQ(d.Validate().empty(), in.inRange) << d.Validate();
    // The dialog and the free function must give the same message, so that the rule exists once.
    EXPECT_EQ(d.Validate(), DewPointInputProblem(in.indoor, in.outdoor, in.humidity));
    // Inputs out of range give no value even where the formula could yield one, as at 150 % or
    // with an outdoor air of 61 °C.
    EXPECT_EQ(std::isfinite(d.m_DewPoint), in.inRange);
    EXPECT_EQ(d.m_DewPointText.empty(), !in.inRange);
    if (in.inRange) EXPECT_LE(d.m_DewPoint, in.indoor + 0.05f);  // never above the air
}

// The limits themselves are allowed: 1 and 100 %, −40 and 60 °C. An outdoor air warmer than the
// indoor air is allowed too.
INSTANTIATE_TEST_SUITE_P(Inputs, CDewPointDlgRange,
                         ::testing::Values(DewPointInputs{20, -10, 60, true}, DewPointInputs{20, -10, 1, true},
                                           DewPointInputs{20, -10, 100, true}, DewPointInputs{60, -40, 50, true},
                                           DewPointInputs{-40, 60, 50, true}, DewPointInputs{20, -10, 1e-10f, false},
                                           DewPointInputs{20, -10, 150, false}, DewPointInputs{20, -10, -5, false},
                                           DewPointInputs{-150, -10, 60, false}, DewPointInputs{20, 61, 60, false},
                                           DewPointInputs{999, -10, 60, false}));

TEST(CDewPointDlgTest, TheMessagesNameTheInputAndItsRange) {
    EXPECT_EQ(DewPointInputProblem(20, -10, 150), "室内相对湿度 150 % 不在 1 到 100 % 之间，不能计算露点温度！");
    EXPECT_EQ(DewPointInputProblem(-150, -10, 60), "室内空气温度 -150 C 不在 -40 到 60 C 之间，不能计算露点温度！");
    EXPECT_EQ(DewPointInputProblem(20, 70, 60), "室外空气温度 70 C 不在 -40 到 60 C 之间，不能计算露点温度！");
    // NaN is neither below 1 nor above 100, so a check built from those two comparisons alone
    // would let it through.
    EXPECT_EQ(DewPointInputProblem(20, -10, std::nanf("")).empty(), false);
}

TEST(FindDewPointAirsTest, TheLargerCoefficientFacesOutdoors) {
    auto ws = std::make_unique<TempField>();
    EXPECT_FALSE(FindDewPointAirs(*ws));
    const int k = test::AddRect(*ws, 0, 0, 100, 100, 1, 1);
    EXPECT_FALSE(FindDewPointAirs(*ws));  // first-kind sides only
    test::SetSide(*ws, k, Left, ThirdKind, 20.0f, 8.7f);
    test::SetSide(*ws, k, Right, ThirdKind, -10.0f, 23.0f);
    auto airs = FindDewPointAirs(*ws);
    ASSERT_TRUE(airs);
    EXPECT_EQ(airs->Indoor, 20.0f);
    EXPECT_EQ(airs->Outdoor, -10.0f);

    // With the coefficients swapped the colder air becomes the indoor one: the coefficient decides
    // before the temperature does.
    test::SetSide(*ws, k, Left, ThirdKind, 20.0f, 23.0f);
    test::SetSide(*ws, k, Right, ThirdKind, -10.0f, 8.7f);
    airs = FindDewPointAirs(*ws);
    EXPECT_EQ(airs->Indoor, -10.0f);
    EXPECT_EQ(airs->Outdoor, 20.0f);

    // Equal coefficients: the warmer air is indoors. A deleted record is not looked at.
    test::SetSide(*ws, k, Right, ThirdKind, -10.0f, 23.0f);
    EXPECT_EQ(FindDewPointAirs(*ws)->Indoor, 20.0f);
    ws->Rects.MarkDeleted(k);
    EXPECT_FALSE(FindDewPointAirs(*ws));
}

}  // namespace
}  // namespace korvi
