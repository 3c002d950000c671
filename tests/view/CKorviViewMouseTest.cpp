/*
 * Checks which tool gets a mouse message and when tools are switched on and off. Recording tools
 * take the place of the real ones and write their calls to a log, so the order of calls can be
 * compared as plain text. The edit mode, the display flags and the dragging flag together decide
 * the receiver. The table covers that choice message by message, and the tests after it cover
 * activation, replacement of a tool and modes that have none. Tools follow the modes when a
 * message arrives, not when a mode or flag is set.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "view/ViewRig.h"

namespace korvi {
namespace {

using test::ViewRig;

// Indexed by the numeric value of MouseMode, so the order must be that of the enumerators.
constexpr const char* kModeNames[] = {"Readout",
                                      "Draw",
                                      "Modify",
                                      "Move",
                                      "Copy",
                                      "CopyRow",
                                      "CopyColumn",
                                      "BoundaryLabels",
                                      "HeatFlowCurve",
                                      "BoundaryTempCurve",
                                      "Isotherms",
                                      "PointTemp",
                                      "ModifyByRightClick",
                                      "ChangeMaterial"};
// Catches a mode added without a name; it cannot notice two names in the wrong order.
static_assert(std::size(kModeNames) == kMouseModeCount);

/// A tool that writes every call it gets into a shared log as "Mode.Call@x,y".
class RecordingTool : public ViewTool {
public:
    // The name is looked up once from the mode, so two tools for the same mode write the same text
    // and can only be told apart by giving them different logs.
    RecordingTool(std::vector<std::string>& log, MouseMode mode)
        : log_(log), name_(kModeNames[static_cast<std::size_t>(mode)]) {}

    // Switching on or off has no point, so these entries carry no coordinates.
    void Activate() override { log_.push_back(name_ + ".Activate"); }
    void Deactivate() override { log_.push_back(name_ + ".Deactivate"); }
    void Press(PixelPoint p) override { Record("Press", p); }
    void Release(PixelPoint p) override { Record("Release", p); }
    void DoubleClick(PixelPoint p) override { Record("DoubleClick", p); }
    void Move(PixelPoint p) override { Record("Move", p); }
    void RightPress(PixelPoint p) override { Record("RightPress", p); }
    void RightDoubleClick(PixelPoint p) override { Record("RightDoubleClick", p); }

private:
    void Record(const char* call, PixelPoint p) {
        // A press on the Draw tool at (3, 4) gives "Draw.Press@3,4".
        log_.push_back(name_ + "." + call + "@" + std::to_string(p.x) + "," + std::to_string(p.y));
    }

    // A reference, so that the calls of several tools fall into one sequence and their order can
    // be checked.
    std::vector<std::string>& log_;
    std::string name_;
};

enum class Message { Move, LeftDown, LeftUp, LeftDouble, RightDown, RightDouble };

// Turns a message named in a table row into the view's handler call, so that a case can hold it as
// plain data.
void Send(CKorviView& view, Message message, PixelPoint p) {
    switch (message) {
        case Message::Move:
            view.OnMouseMove(p);
            break;
        case Message::LeftDown:
            view.OnLButtonDown(p);
            break;
        case Message::LeftUp:
            view.OnLButtonUp(p);
            break;
        case Message::LeftDouble:
            view.OnLButtonDblClk(p);
            break;
        case Message::RightDown:
            view.OnRButtonDown(p);
            break;
        case Message::RightDouble:
            view.OnRButtonDblClk(p);
            break;
    }
}

using Flag = std::int32_t TempField::*;

// One row of the dispatch table: the state before a single message, and the calls that message
// should cause.
struct DispatchCase {
    const char* name;
    EditMode edit;
    // Pointers to members of the workspace, so a row can name the flags to switch on; the others
    // stay as the rig leaves them.
    std::vector<Flag> flags;  // set to 1
    int dragging;
    Message message;
    // Empty when no tool should get the message.
    std::vector<std::string> expected;  // the calls after the activations
};

class MouseDispatchTest : public ::testing::TestWithParam<DispatchCase> {};

// Tools are installed for all modes, not just the expected one, so a message that reaches a wrong
// tool, or more than one, also appears in the log.
TEST_P(MouseDispatchTest, GoesToTheToolOfTheFirstModeOnInTheMessagesOrder) {
    const DispatchCase& c = GetParam();
    auto rig = std::make_unique<ViewRig>();
    std::vector<std::string> log;
    for (std::size_t m = 0; m < kMouseModeCount; ++m) {
        rig->view.SetTool(static_cast<MouseMode>(m), std::make_unique<RecordingTool>(log, static_cast<MouseMode>(m)));
    }
    rig->doc.State().EditMode = c.edit;
    // Applies the member pointer to the rig's workspace, which sets the flag the row names.
    for (Flag flag : c.flags) rig->doc.Workspace().*flag = 1;
    rig->view.Dragging = c.dragging;

    Send(rig->view, c.message, {30, 40});

    // Modes that are on have their tools activated with the first message, even if another tool
    // receives it. Those entries are dropped here; an unexpected deactivation would stay and fail
    // the comparison.
    std::erase_if(log, [](const std::string& call) { return call.ends_with(".Activate"); });
    EXPECT_EQ(log, c.expected);
}

constexpr Flag kLabels = &TempField::ShowBoundaryLabels;
constexpr Flag kFlowCurve = &TempField::ShowHeatFlowCurve;
constexpr Flag kTempCurve = &TempField::ShowBoundaryTempCurve;
constexpr Flag kIsotherms = &TempField::ShowIsotherms;
constexpr Flag kPointTemp = &TempField::ShowPointTemp;
constexpr Flag kChangeMaterial = &TempField::ChangeMaterialMode;
// All these flags on at once let a case show which mode wins. Point temperature is included
// although it answers moves and no clicks.
const std::vector<Flag> kEveryClickMode = {kLabels, kFlowCurve, kTempCurve, kIsotherms, kPointTemp, kChangeMaterial};

using enum EditMode;
using M = Message;

// The rows walk down each message's order of precedence by leaving out the flag that won before.
// For a left press, labels win while their flag is set; without it the heat flow curves win, then
// the temperature curves, then the isotherms. Point temperature alone leaves the press without a
// receiver.
INSTANTIATE_TEST_SUITE_P(
    Conditions, MouseDispatchTest,
    ::testing::Values(
        // Left press: the edit modes first, then the change of material, labels, heat-flux
        // curves, temperature curves, isotherms.
        DispatchCase{
            "press_draw_waits_for_the_release", ModeDraw, kEveryClickMode, 0, M::LeftDown, {"Draw.Press@30,40"}},
        DispatchCase{"press_modify_wins_over_labels", ModeModify, {kLabels}, 0, M::LeftDown, {"Modify.Press@30,40"}},
        DispatchCase{"press_move", ModeMove, kEveryClickMode, 0, M::LeftDown, {"Move.Press@30,40"}},
        DispatchCase{"press_copy", ModeCopy, kEveryClickMode, 0, M::LeftDown, {"Copy.Press@30,40"}},
        DispatchCase{"press_copy_row", ModeCopyRow, kEveryClickMode, 0, M::LeftDown, {"CopyRow.Press@30,40"}},
        DispatchCase{"press_copy_column", ModeCopyColumn, kEveryClickMode, 0, M::LeftDown, {"CopyColumn.Press@30,40"}},
        DispatchCase{"press_change_material_before_the_display_modes",
                     ModeNone,
                     kEveryClickMode,
                     0,
                     M::LeftDown,
                     {"ChangeMaterial.Press@30,40"}},
        DispatchCase{"press_labels_first",
                     ModeNone,
                     {kLabels, kFlowCurve, kTempCurve, kIsotherms, kPointTemp},
                     0,
                     M::LeftDown,
                     {"BoundaryLabels.Press@30,40"}},
        DispatchCase{"press_flow_before_temperature_curves",
                     ModeNone,
                     {kIsotherms, kTempCurve, kFlowCurve},
                     0,
                     M::LeftDown,
                     {"HeatFlowCurve.Press@30,40"}},
        DispatchCase{"press_temperature_curves_before_isotherms",
                     ModeNone,
                     {kIsotherms, kTempCurve},
                     0,
                     M::LeftDown,
                     {"BoundaryTempCurve.Press@30,40"}},
        DispatchCase{"press_isotherms", ModeNone, {kIsotherms, kPointTemp}, 0, M::LeftDown, {"Isotherms.Press@30,40"}},
        DispatchCase{"press_in_no_mode", ModeNone, {kPointTemp}, 0, M::LeftDown, {}},
        // Left release: the draw gesture alone.
        DispatchCase{"release_draw", ModeDraw, {}, 1, M::LeftUp, {"Draw.Release@30,40"}},
        DispatchCase{"release_elsewhere", ModeModify, kEveryClickMode, 0, M::LeftUp, {}},
        // Right press: heat-flux curves, temperature curves, labels; otherwise the attribute
        // dialog of a right click, whatever the edit mode.
        DispatchCase{"right_flow_curves_first",
                     ModeModify,
                     kEveryClickMode,
                     0,
                     M::RightDown,
                     {"HeatFlowCurve.RightPress@30,40"}},
        DispatchCase{"right_temperature_curves_before_labels",
                     ModeNone,
                     {kLabels, kTempCurve},
                     0,
                     M::RightDown,
                     {"BoundaryTempCurve.RightPress@30,40"}},
        DispatchCase{
            "right_labels", ModeCopy, {kLabels, kIsotherms}, 0, M::RightDown, {"BoundaryLabels.RightPress@30,40"}},
        DispatchCase{"right_modifies_in_any_edit_mode",
                     ModeModify,
                     {kIsotherms, kPointTemp, kChangeMaterial},
                     0,
                     M::RightDown,
                     {"ModifyByRightClick.RightPress@30,40"}},
        DispatchCase{"right_modifies_during_a_rubber_band",
                     ModeDraw,
                     {},
                     1,
                     M::RightDown,
                     {"ModifyByRightClick.RightPress@30,40"}},
        // Left double click: the curve modes alone.
        DispatchCase{"double_flow_curves_first",
                     ModeModify,
                     kEveryClickMode,
                     0,
                     M::LeftDouble,
                     {"HeatFlowCurve.DoubleClick@30,40"}},
        DispatchCase{"double_temperature_curves",
                     ModeNone,
                     {kTempCurve, kLabels},
                     0,
                     M::LeftDouble,
                     {"BoundaryTempCurve.DoubleClick@30,40"}},
        DispatchCase{"double_elsewhere", ModeModify, {kLabels, kIsotherms}, 0, M::LeftDouble, {}},
        // Right double click: the change of material alone.
        DispatchCase{"right_double_change_material",
                     ModeNone,
                     kEveryClickMode,
                     0,
                     M::RightDouble,
                     {"ChangeMaterial.RightDoubleClick@30,40"}},
        DispatchCase{"right_double_elsewhere", ModeModify, {kFlowCurve, kLabels}, 0, M::RightDouble, {}},
        // Move: the read-out first, then the rubber band while one is dragged, otherwise the
        // point temperature.
        DispatchCase{"move_rubber_band", ModeDraw, {kPointTemp}, 1, M::Move, {"Readout.Move@30,40", "Draw.Move@30,40"}},
        DispatchCase{"move_draw_before_its_first_click",
                     ModeDraw,
                     {kPointTemp},
                     0,
                     M::Move,
                     {"Readout.Move@30,40", "PointTemp.Move@30,40"}},
        DispatchCase{"move_dragging_outside_the_draw_mode",
                     ModeModify,
                     {kPointTemp},
                     1,
                     M::Move,
                     {"Readout.Move@30,40", "PointTemp.Move@30,40"}},
        DispatchCase{"move_read_out_alone", ModeDraw, {kLabels, kIsotherms}, 0, M::Move, {"Readout.Move@30,40"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Follows one view through changing modes, clearing the log between the steps so that each
// comparison shows only the newest calls.
TEST(MouseTools, AreActivatedAndDeactivatedAsTheirModesComeAndGo) {
    auto rig = std::make_unique<ViewRig>();
    std::vector<std::string> log;
    for (MouseMode mode : {MouseMode::Readout, MouseMode::Draw, MouseMode::Modify, MouseMode::Isotherms}) {
        rig->view.SetTool(mode, std::make_unique<RecordingTool>(log, mode));
    }
    CKorviView& view = rig->view;
    EXPECT_TRUE(log.empty()) << "nothing is active before the first message";

    view.OnMouseMove({1, 2});
    // The activation is logged before the message itself, so a tool is ready when its first call
    // comes.
    EXPECT_EQ(log, (std::vector<std::string>{"Readout.Activate", "Readout.Move@1,2"}));

    log.clear();
    rig->doc.State().EditMode = EditMode::ModeDraw;
    rig->doc.Workspace().ShowIsotherms = 1;
    view.OnLButtonDown({3, 4});
    view.OnLButtonUp({3, 4});
    // Both modes are on, so both tools are activated, but only Draw receives the press. The
    // release adds no second activation, because the modes have not changed in between.
    EXPECT_EQ(log,
              (std::vector<std::string>{"Draw.Activate", "Isotherms.Activate", "Draw.Press@3,4", "Draw.Release@3,4"}));

    log.clear();
    rig->doc.State().EditMode = EditMode::ModeModify;
    rig->doc.Workspace().ShowIsotherms = 0;
    view.OnRButtonDblClk({5, 6});  // a message no tool here takes still follows the modes
    // Tools whose modes ended are deactivated before the new one is activated. The read-out does
    // not appear, as it stays active throughout.
    EXPECT_EQ(log, (std::vector<std::string>{"Draw.Deactivate", "Isotherms.Deactivate", "Modify.Activate"}));

    // A tool replaced while active is deactivated; its successor comes on with the next message.
    log.clear();
    // The new tool has the same name as the old one, so a log of its own shows which of the two
    // was called.
    std::vector<std::string> successor;
    view.SetTool(MouseMode::Modify, std::make_unique<RecordingTool>(successor, MouseMode::Modify));
    // The old tool is deactivated by SetTool itself, without waiting for a message.
    EXPECT_EQ(log, (std::vector<std::string>{"Modify.Deactivate"}));
    view.OnLButtonDown({7, 8});
    // The activation comes only now, although the mode was on when the tool was set.
    EXPECT_EQ(successor, (std::vector<std::string>{"Modify.Activate", "Modify.Press@7,8"}));
}

TEST(MouseTools, AModeWithoutAToolLetsItsMessagesPass) {
    // With only the read-out left, clicks in every mode change nothing.
    auto rig = std::make_unique<ViewRig>(800, 600);
    // A null tool leaves the mode in place with nothing to receive its messages. The read-out
    // keeps its own tool.
    for (std::size_t m = 0; m < kMouseModeCount; ++m) {
        if (static_cast<MouseMode>(m) != MouseMode::Readout) rig->view.SetTool(static_cast<MouseMode>(m), nullptr);
    }
    rig->Repaint();
    // The repaint and the clearing set a known start: invalidations counted below come from the
    // clicks alone, and the corner text is read after it has been written.
    rig->window.ClearInvalidations();
    const std::string corner = rig->ui.StatusPane(1);
    for (EditMode edit : {ModeNone, ModeDraw, ModeModify, ModeMove, ModeCopy}) {
        rig->doc.State().EditMode = edit;
        for (Flag flag : kEveryClickMode) rig->doc.Workspace().*flag = 1;
        // Moves are left out because the read-out is still installed and would answer them. The
        // five click messages in five edit modes make 25 calls.
        for (Message m : {M::LeftDown, M::LeftUp, M::LeftDouble, M::RightDown, M::RightDouble}) {
            Send(rig->view, m, {100, 100});
        }
    }
    EXPECT_TRUE(rig->window.Invalidations().empty());
    EXPECT_TRUE(rig->ui.Messages().empty());
    // Pane 1 must still hold the corner text from before the clicks.
    EXPECT_EQ(rig->ui.StatusPane(1), corner);
    EXPECT_EQ(rig->ui.StatusPane(2), "");
    // A press in the draw mode would otherwise begin a rubber band, so this shows that the view
    // does not start one without the tool.
    EXPECT_EQ(rig->view.Dragging, 0);
}

}  // namespace
}  // namespace korvi
