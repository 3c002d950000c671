/*
 * Tests the dialog for the bounds of the temperature scale. Load searches the section's records
 * for the highest and lowest temperature imposed from outside, Validate checks the bounds entered,
 * and Store writes them back to the TempField. The tests drive these steps through the dialog's
 * public fields, without showing a window.
 */
#include "results/CScaleBoundsDlg.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <vector>

#include "model/BoundaryKind.h"

namespace korvi {
namespace {

/// The kind and Temp of one side; the sides a case leaves out are internal with Temp 0.
struct SideTemp {
    int record, side, kind;
    float temp;
};

struct OutsideCase {
    const char* name;
    std::vector<SideTemp> sides;
    std::vector<int> deleted;
    // When false, no side counts and both temperatures are expected to be 0, so a true 0 °C can be
    // told from none only by this flag.
    bool hasOutside;
    float highest, lowest;
};

class OutsideTemperatures : public ::testing::TestWithParam<OutsideCase> {};

TEST_P(OutsideTemperatures, CountOnlyFirstAndThirdKindSidesOfLiveRecords) {
    const OutsideCase& c = GetParam();
    auto ws = std::make_unique<TempField>();
    Rect& t = ws->Rects;
    // Three records whose sides are all internal, so a side counts only if the case gives it
    // another kind.
    for (int k = 0; k < 3; ++k) {
        t.AppendSlot();
        for (int side = Left; side <= Top; ++side) {
            t.Item(k).Kind[side] = Internal;
            t.Item(k).Temp[side] = 0.0f;
        }
    }
    for (const SideTemp& s : c.sides) {
        t.Item(s.record).Kind[s.side] = s.kind;
        t.Item(s.record).Temp[s.side] = s.temp;
    }
    // Deletion comes after the sides are set, so the record keeps its kinds and temperatures and
    // only its mark excludes it. In ADeletedRecordDoesNotCount, record 1 would otherwise raise the
    // highest from 20 to 35.
    for (int k : c.deleted) t.MarkDeleted(k);
    CScaleBoundsDlg dlg;
    dlg.Load(*ws);
    EXPECT_EQ(dlg.m_HasOutside, c.hasOutside);
    EXPECT_EQ(dlg.m_OutsideMax, c.highest);
    EXPECT_EQ(dlg.m_OutsideMin, c.lowest);
    // The scale bounds are separate from the temperatures found and stay the same in every case.
    EXPECT_EQ(dlg.m_High, 80.0f);
    EXPECT_EQ(dlg.m_Low, -40.0f);
}

// Comparisons with NaN are false, so a search that started from it could not replace it with the 7
// found later.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

INSTANTIATE_TEST_SUITE_P(
    Sections, OutsideTemperatures,
    ::testing::Values(
        // Airs at 20 and 5 °C; the adiabatic (second kind, Temp 0), internal (0) and undefined
        // (−1) sides hold placeholders, not temperatures.
        OutsideCase{"TwoAirsAmongOtherKinds",
                    {{0, Left, ThirdKind, 20}, {2, Right, ThirdKind, 5}, {0, Top, SecondKind, 0},
                     {1, Bottom, Undefined, -1}},
                    {}, true, 20, 5},
        OutsideCase{"FixedSurfaceTemperaturesCount",
                    {{0, Left, FirstKind, -3}, {1, Top, ThirdKind, 12}}, {}, true, 12, -3},
        OutsideCase{"ADeletedRecordDoesNotCount",
                    {{0, Left, ThirdKind, 20}, {1, Left, ThirdKind, 35}, {2, Right, ThirdKind, 5}}, {1}, true, 20, 5},
        OutsideCase{"ANaNFromAFileIsPassedOver",
                    {{0, Left, ThirdKind, kNaN}, {2, Right, FirstKind, 7}}, {}, true, 7, 7},
        OutsideCase{"NoSideImposesATemperature",
                    {{0, Left, SecondKind, 0}, {1, Top, Undefined, -1}, {2, Right, ThirdKind, 30}}, {2}, false, 0, 0}),
    [](const auto& info) { return info.param.name; });

TEST(CScaleBoundsDlg, FindsNoOutsideTemperatureWithoutRecords) {
    auto ws = std::make_unique<TempField>();
    CScaleBoundsDlg dlg;
    dlg.Load(*ws);
    EXPECT_FALSE(dlg.m_HasOutside);
    EXPECT_EQ(dlg.m_OutsideMax, 0.0f);
    EXPECT_EQ(dlg.m_OutsideMin, 0.0f);
}

// The larger value must end up in ScaleHigh, whichever field it was entered in.
TEST(CScaleBoundsDlg, ExchangesReversedBoundsWhenStoring) {
    auto ws = std::make_unique<TempField>();
    CScaleBoundsDlg dlg;
    dlg.m_High = 10.0f;
    dlg.m_Low = 30.0f;
    dlg.Store(*ws);
    EXPECT_EQ(ws->ScaleLow, 10.0f);
    EXPECT_EQ(ws->ScaleHigh, 30.0f);
}

// An empty string means accepted. The limits themselves still pass, 1000.5 does not, and the 5000
// in m_OutsideMax is not checked.
TEST(CScaleBoundsDlg, RefusesBoundsOutsidePlusMinus1000ButNotTheInformationFields) {
    CScaleBoundsDlg dlg;
    dlg.m_High = 1000.0f;
    dlg.m_Low = -1000.0f;
    dlg.m_OutsideMax = 5000.0f;
    EXPECT_EQ(dlg.Validate(), "");
    dlg.m_High = 1000.5f;
    EXPECT_NE(dlg.Validate(), "");
}

}  // namespace
}  // namespace korvi
