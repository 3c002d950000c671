#include "results/CScaleBoundsDlg.h"

#include <gtest/gtest.h>

#include <memory>

namespace korvi {
namespace {

TEST(CScaleBoundsDlg, ShowsTheBoundsAndTheExtremeSideTemperaturesOfEveryRecord) {
    auto ws = std::make_unique<TempField>();
    Rect& t = ws->Rects;
    t.AppendSlot();
    t.Item(0).Temp[0] = 20.0f;
    t.Item(0).Temp[2] = -10.0f;
    t.AppendSlot();
    t.Item(1).Temp[3] = 35.0f;  // a deleted record counts too
    t.MarkDeleted(1);
    CScaleBoundsDlg dlg;
    dlg.Load(*ws);
    EXPECT_EQ(dlg.m_OutsideMax, 35.0f);
    EXPECT_EQ(dlg.m_OutsideMin, -10.0f);
    EXPECT_EQ(dlg.m_High, 80.0f);
    EXPECT_EQ(dlg.m_Low, -40.0f);
}

TEST(CScaleBoundsDlg, StartsFromPlusAndMinus1000WithoutRecords) {
    auto ws = std::make_unique<TempField>();
    CScaleBoundsDlg dlg;
    dlg.Load(*ws);
    EXPECT_EQ(dlg.m_OutsideMax, -1000.0f);
    EXPECT_EQ(dlg.m_OutsideMin, 1000.0f);
}

TEST(CScaleBoundsDlg, ExchangesReversedBoundsWhenStoring) {
    auto ws = std::make_unique<TempField>();
    CScaleBoundsDlg dlg;
    dlg.m_High = 10.0f;
    dlg.m_Low = 30.0f;
    dlg.Store(*ws);
    EXPECT_EQ(ws->ScaleLow, 10.0f);
    EXPECT_EQ(ws->ScaleHigh, 30.0f);
}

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
