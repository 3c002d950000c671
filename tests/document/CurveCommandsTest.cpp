/*
 * Sends the boundary temperature curve, heat flow curve and boundary label commands to a document
 * with no window attached and checks the flags they leave behind. These three modes and the
 * isotherm mode exclude one another: switching one of the three on clears the rest, while
 * switching it off touches only its own flag. The tests write the workspace flags and the edit
 * mode directly, send a command through OnCommand, then read the same workspace or ask
 * UpdateCommand whether the command is checked or enabled.
 */
#include <gtest/gtest.h>

#include <memory>

#include "document/CKorviDoc.h"
#include "document/CommandIds.h"
#include "platform/headless/ScriptedUiServices.h"
#include "support/SectionOnMesh.h"

namespace korvi {
namespace {

class CurveCommandsTest : public ::testing::Test {
protected:
    ViewGeometry view;
    ScriptedUiServices ui;
    // The document works on view and ui, so both are declared first: members are destroyed in
    // reverse order and the document goes before them. ws refers into the document and therefore
    // has to follow it.
    std::unique_ptr<CKorviDoc> doc = std::make_unique<CKorviDoc>(view, ui);
    TempField& ws = doc->Workspace();

    void AllModesOn() { ws.ShowBoundaryTempCurve = ws.ShowHeatFlowCurve = ws.ShowBoundaryLabels = ws.ShowIsotherms = 1; }
};

TEST_F(CurveCommandsTest, EachModeSwitchedOnEndsTheOtherClickModes) {
    struct Case {
        int id;
        std::int32_t TempField::*flag;
    };
    for (const Case c : {Case{ID_BOUNDARY_TEMP_CURVE, &TempField::ShowBoundaryTempCurve},
                         Case{ID_HEAT_FLOW_CURVE, &TempField::ShowHeatFlowCurve},
                         Case{ID_BOUNDARY_LABELS, &TempField::ShowBoundaryLabels}}) {
        AllModesOn();
        // With its own flag cleared the command is a switch on, while the other three modes are
        // still set. A sum of 1 afterwards shows that all three were ended.
        ws.*c.flag = 0;
        ASSERT_TRUE(doc->OnCommand(c.id));
        EXPECT_EQ(ws.*c.flag, 1) << c.id;
        EXPECT_EQ(ws.ShowBoundaryTempCurve + ws.ShowHeatFlowCurve + ws.ShowBoundaryLabels + ws.ShowIsotherms, 1) << c.id;
        EXPECT_TRUE(doc->UpdateCommand(c.id).checked) << c.id;

        // Switching off changes no other flag.
        AllModesOn();
        doc->OnCommand(c.id);
        EXPECT_EQ(ws.*c.flag, 0) << c.id;
        EXPECT_EQ(ws.ShowBoundaryTempCurve + ws.ShowHeatFlowCurve + ws.ShowBoundaryLabels + ws.ShowIsotherms, 3) << c.id;
    }
}

TEST_F(CurveCommandsTest, TheCurveModesEndOnlyModifyAndCopyTheLabelsNone) {
    struct Case {
        int id;
        EditMode before, after;
    };
    for (const Case c : {Case{ID_BOUNDARY_TEMP_CURVE, EditMode::ModeModify, EditMode::ModeNone},
                         Case{ID_BOUNDARY_TEMP_CURVE, EditMode::ModeCopy, EditMode::ModeNone},
                         Case{ID_BOUNDARY_TEMP_CURVE, EditMode::ModeMove, EditMode::ModeMove},
                         Case{ID_HEAT_FLOW_CURVE, EditMode::ModeModify, EditMode::ModeNone},
                         Case{ID_HEAT_FLOW_CURVE, EditMode::ModeCopy, EditMode::ModeNone},
                         Case{ID_HEAT_FLOW_CURVE, EditMode::ModeCopyRow, EditMode::ModeCopyRow},
                         Case{ID_BOUNDARY_LABELS, EditMode::ModeModify, EditMode::ModeModify},
                         Case{ID_BOUNDARY_LABELS, EditMode::ModeCopy, EditMode::ModeCopy}}) {
        // The commands toggle, so a flag left at 1 by the previous case would turn this one into a
        // switch off, which does not touch the edit mode.
        ws.ShowBoundaryTempCurve = ws.ShowHeatFlowCurve = ws.ShowBoundaryLabels = 0;
        doc->State().EditMode = c.before;
        doc->OnCommand(c.id);
        EXPECT_EQ(doc->State().EditMode, c.after) << c.id;
    }
    // Switching a curve mode off leaves the edit mode alone.
    ws.ShowBoundaryTempCurve = 1;
    doc->State().EditMode = EditMode::ModeModify;
    doc->OnCommand(ID_BOUNDARY_TEMP_CURVE);
    EXPECT_EQ(doc->State().EditMode, EditMode::ModeModify);
}

TEST_F(CurveCommandsTest, CurvesNeedAResultLabelsARecord) {
    EXPECT_FALSE(doc->UpdateCommand(ID_BOUNDARY_TEMP_CURVE).enabled);
    EXPECT_FALSE(doc->UpdateCommand(ID_HEAT_FLOW_CURVE).enabled);
    EXPECT_FALSE(doc->UpdateCommand(ID_BOUNDARY_LABELS).enabled);
    test::AddRect(ws, 0, 0, 100, 100, 1, 1);
    EXPECT_TRUE(doc->UpdateCommand(ID_BOUNDARY_LABELS).enabled);
    EXPECT_FALSE(doc->UpdateCommand(ID_HEAT_FLOW_CURVE).enabled);
    // Setting the flag is enough to enable both curves; no calculation runs here.
    ws.Computed = 1;
    EXPECT_TRUE(doc->UpdateCommand(ID_BOUNDARY_TEMP_CURVE).enabled);
    EXPECT_TRUE(doc->UpdateCommand(ID_HEAT_FLOW_CURVE).enabled);
}

}  // namespace
}  // namespace korvi
