/*
 * Checks how the end-condition dialog validates its values and exchanges them with a TempField
 * workspace. Validate() reports through its return text, where an empty string means the values
 * are accepted. Load copies the workspace's conditions into the dialog's fields and Store writes
 * them back, so edits reach the workspace only through Store.
 */
#include "solver/CEndConditionDlg.h"

#include <memory>

#include <gtest/gtest.h>

namespace korvi {
namespace {

struct EndConditionCase {
    float tolerance;
    int maxRepeat;
    bool valid;
};

class CEndConditionDlgTest : public ::testing::TestWithParam<EndConditionCase> {};

TEST_P(CEndConditionDlgTest, AcceptsOnlyTheRanges) {
    CEndConditionDlg dlg;
    dlg.m_Tolerance = GetParam().tolerance;
    dlg.m_MaxRepeat = GetParam().maxRepeat;
    // Only whether there is a message is compared, so its wording can change without breaking
    // these cases.
    EXPECT_EQ(dlg.Validate().empty(), GetParam().valid);
}

// The second and third cases sit on the limits, which are accepted: tolerance 1e-9 to 0.01 and
// count 100000 to 1000000. Each refused case puts one value just outside and keeps the other
// valid, so 99999 fails on the count alone.
INSTANTIATE_TEST_SUITE_P(Ranges, CEndConditionDlgTest,
                         ::testing::Values(EndConditionCase{0.000005f, 800000, true},
                                           EndConditionCase{1e-9f, 100000, true},
                                           EndConditionCase{0.01f, 1000000, true},
                                           EndConditionCase{0.011f, 800000, false},
                                           EndConditionCase{1e-10f, 800000, false},
                                           EndConditionCase{0.000005f, 99999, false},
                                           EndConditionCase{0.000005f, 1000001, false}));

TEST(CEndConditionDlg, StartsAtZeroWithTheDirectSolveChecked) {
    const CEndConditionDlg dlg;
    EXPECT_EQ(dlg.m_Tolerance, 0.0f);
    EXPECT_EQ(dlg.m_MaxRepeat, 0);
    EXPECT_TRUE(dlg.m_DirectSolve);
    EXPECT_STREQ(CEndConditionDlg::kDirectSolveCaption, "直接求解");
}

TEST(CEndConditionDlg, AcceptsTheDirectSolveEitherWay) {
    CEndConditionDlg dlg;
    dlg.m_Tolerance = 0.000005f;
    dlg.m_MaxRepeat = 800000;
    for (const bool direct : {true, false}) {
        dlg.m_DirectSolve = direct;
        EXPECT_EQ(dlg.Validate(), "");
    }
}

TEST(CEndConditionDlg, LoadsAndStoresTheWorkspacesEndConditions) {
    auto ws = std::make_unique<TempField>();
    ws->Tolerance = 0.00002f;
    ws->MaxRepeat = 250000;
    // Opposite to the dialog's initial true, so a Load that skipped this flag would fail below.
    ws->DirectSolve = 0;
    CEndConditionDlg dlg;
    dlg.Load(*ws);
    EXPECT_EQ(dlg.m_Tolerance, 0.00002f);
    EXPECT_EQ(dlg.m_MaxRepeat, 250000);
    EXPECT_FALSE(dlg.m_DirectSolve);

    // All three values differ from the loaded ones, so a Store that left one unwritten is caught.
    dlg.m_Tolerance = 0.001f;
    dlg.m_MaxRepeat = 100000;
    dlg.m_DirectSolve = true;
    dlg.Store(*ws);
    EXPECT_EQ(ws->Tolerance, 0.001f);
    EXPECT_EQ(ws->MaxRepeat, 100000);
    EXPECT_EQ(ws->DirectSolve, 1);
}

}  // namespace
}  // namespace korvi

namespace korvi {
namespace {

TEST(CEndConditionDlg, TheAutomaticMeshsTargetIsCheckedOnlyWhenItIsAskedFor) {
    CEndConditionDlg dlg;
    dlg.m_Tolerance = 0.000005f;
    dlg.m_MaxRepeat = 800000;
    // Above the accepted targets, yet it passes until the automatic mesh is switched on.
    dlg.m_AutoMeshTarget = 20;
    EXPECT_EQ(dlg.Validate(), "");
    dlg.m_AutoMesh = true;
    EXPECT_NE(dlg.Validate(), "");
    for (const float target : {0.001f, 0.1f, 10.0f}) {
        dlg.m_AutoMeshTarget = target;
        EXPECT_EQ(dlg.Validate(), "") << target;
    }
    // Half of 0.001, the smallest target accepted above, so the low side is refused too.
    dlg.m_AutoMeshTarget = 0.0005f;
    EXPECT_NE(dlg.Validate(), "");
}

TEST(CEndConditionDlg, KeepsTheAutomaticMeshInTheWorkspace) {
    auto ws = std::make_unique<TempField>();
    // The workspace's own target, 0.1, is among those Validate accepts, so switching the mesh on
    // needs no edit of the target.
    EXPECT_EQ(ws->AutoMesh, 0);
    EXPECT_EQ(ws->AutoMeshTarget, 0.1f);
    CEndConditionDlg dlg;
    dlg.Load(*ws);
    EXPECT_FALSE(dlg.m_AutoMesh);
    dlg.m_AutoMesh = true;
    dlg.m_AutoMeshTarget = 0.01f;
    dlg.Store(*ws);
    EXPECT_EQ(ws->AutoMesh, 1);
    EXPECT_EQ(ws->AutoMeshTarget, 0.01f);
}

}  // namespace
}  // namespace korvi
