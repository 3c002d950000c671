#include <gtest/gtest.h>

#include <memory>

#include "document/CKorviDoc.h"
#include "document/CommandIds.h"
#include "platform/headless/ScriptedUiServices.h"
#include "support/SectionBuilder.h"

namespace korvi {
namespace {

class PointTempDocumentTest : public ::testing::Test {
protected:
    ViewGeometry view;
    ScriptedUiServices ui;
    std::unique_ptr<CKorviDoc> doc = std::make_unique<CKorviDoc>(view, ui);
};

TEST_F(PointTempDocumentTest, TheCommandIsEnabledOnceComputedAndCheckedWhileOn) {
    EXPECT_TRUE(doc->HasHandler(ID_POINT_TEMP));
    EXPECT_FALSE(doc->UpdateCommand(ID_POINT_TEMP).enabled);
    test::AddRect(doc->Workspace(), {0, 0, 100, 100, 2, 2, 1, {test::FirstKindSide(0), test::FirstKindSide(10),
                                                                test::FirstKindSide(20), test::FirstKindSide(30)}});
    ASSERT_TRUE(doc->RunCalculation().Computed());
    ASSERT_TRUE(doc->OnCommand(ID_POINT_TEMP));
    EXPECT_EQ(doc->UpdateCommand(ID_POINT_TEMP), (CommandState{true, true}));
}

TEST_F(PointTempDocumentTest, SwitchingOffPutsTheViewCornerBackIntoTheStatusBar) {
    view.Scale = 2.0f;
    view.ViewLeft = 15;
    view.ViewBottom = -3;
    ui.SetStatusPane(1, "temp =  20.0");
    doc->OnCommand(ID_POINT_TEMP);
    EXPECT_EQ(ui.StatusPane(1), "temp =  20.0");  // switching on leaves the pane to the mouse
    doc->OnCommand(ID_POINT_TEMP);
    EXPECT_EQ(doc->Workspace().ShowPointTemp, 0);
    EXPECT_EQ(ui.StatusPane(1), "当前窗口左下角坐标：X=30 Y=-6");
}

}  // namespace
}  // namespace korvi
