/*
 * Checks the table of document commands against an expectation written out by hand: which commands
 * exist, when each is enabled and what checks it. The rules are evaluated directly on a bare state
 * and workspace, with no document, window or history involved. The expectation map drives the
 * loops, and a helper sets the one mode or flag that should check a given command. A new command
 * therefore needs a row in the map and, if it can be checked, a case in the helper.
 */
#include "document/CommandTable.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>

#include "document/CKorviDoc.h"
#include "document/CommandIds.h"

namespace korvi {
namespace {

// What each document command's item looks like in four situations: an empty table, a table with
// a slot (deleted or not), a computed section, and with every mode and flag that checks it set.
struct Expected {
    bool enabledEmpty;
    // Slots are present but no result is.
    bool enabledWithSlots;
    // Evaluated with the slot still there, as the states build on one another.
    bool enabledComputed;
    // False means that the item stays unchecked whatever the helper sets.
    bool checkable;
};

// Apart from undo and redo, the rows follow three patterns: enabled from the start, enabled once a
// slot exists, or enabled once a result exists. ID_CALCULATE has {false, true, true},
// ID_POINT_TEMP {false, false, true}.
const std::map<int, Expected> kExpected = {
    {ID_DRAW_RECT, {true, true, true, true}},
    {ID_MODIFY_RECT, {false, true, true, true}},
    {ID_CALCULATE, {false, true, true, false}},
    {ID_POINT_TEMP, {false, false, true, true}},
    {ID_COLOUR_MAP, {false, false, true, true}},
    {ID_BOUNDARY_TEMP_CURVE, {false, false, true, true}},
    {ID_COLOUR_SCALE, {false, false, true, true}},
    {ID_HEAT_FLOW_CURVE, {false, false, true, true}},
    {ID_BOUNDARY_LABELS, {false, true, true, true}},
    {ID_SHOW_MESH, {true, true, true, true}},
    {ID_ISOTHERMS, {true, true, true, false}},
    {ID_END_CONDITION, {true, true, true, false}},
    {ID_CHANGE_MATERIAL, {false, true, true, true}},
    {ID_PAN, {false, true, true, false}},
    {ID_FLIP, {false, true, true, false}},
    {ID_ROTATE, {false, true, true, false}},
    {ID_SCALE_BOUNDS, {false, false, true, false}},
    {ID_MESH_TOTALS, {false, true, true, false}},
    {ID_COPY_RECT, {false, true, true, true}},
    {ID_HEAT_FLOW_SUMMARY, {false, false, true, false}},
    {ID_MOVE_RECT, {false, true, true, true}},
    {ID_COPY_ROW, {false, true, true, true}},
    {ID_COPY_COLUMN, {false, true, true, true}},
    {ID_LINEAR_TRANSMITTANCE, {false, false, true, false}},
    {ID_SET_INTERNAL_BOUNDARIES, {false, true, true, false}},
    {ID_DEW_POINT, {false, false, true, false}},
    {ID_EDIT_UNDO, {false, false, false, false}},  // by the history alone (no history here)
    {ID_EDIT_REDO, {false, false, false, false}},
};

// The mode or flag that checks each checkable command.
void TurnOnWhatChecks(int id, ProcessState& s, TempField& w) {
    // The edit modes share one field, so setting one replaces another, while the display flags are
    // independent fields of the workspace.
    switch (id) {
        case ID_DRAW_RECT: s.EditMode = EditMode::ModeDraw; break;
        case ID_MODIFY_RECT: s.EditMode = EditMode::ModeModify; break;
        case ID_COPY_RECT: s.EditMode = EditMode::ModeCopy; break;
        case ID_MOVE_RECT: s.EditMode = EditMode::ModeMove; break;
        case ID_COPY_ROW: s.EditMode = EditMode::ModeCopyRow; break;
        case ID_COPY_COLUMN: s.EditMode = EditMode::ModeCopyColumn; break;
        case ID_POINT_TEMP: w.ShowPointTemp = 1; break;
        case ID_COLOUR_MAP: w.ShowColourMap = 1; break;
        case ID_BOUNDARY_TEMP_CURVE: w.ShowBoundaryTempCurve = 1; break;
        case ID_COLOUR_SCALE: w.ShowColourScale = 1; break;
        case ID_HEAT_FLOW_CURVE: w.ShowHeatFlowCurve = 1; break;
        case ID_BOUNDARY_LABELS: w.ShowBoundaryLabels = 1; break;
        case ID_SHOW_MESH: w.ShowMesh = 1; break;
        case ID_CHANGE_MATERIAL: w.ChangeMaterialMode = 1; break;
        // Commands without a check mark end here with nothing set. A checkable command that lacks
        // a case would also end here, and its test would fail because it stays unchecked.
        default: break;
    }
}

// Null for an id the table does not list, so a caller that dereferences the result needs a listed
// id.
const DocumentCommand* Row(int id) { return FindCommand(CKorviDoc::Commands(), id); }

TEST(CommandTable, ListsEveryDocumentCommandOnceWithItsHandler) {
    std::set<int> ids;
    for (const DocumentCommand& c : CKorviDoc::Commands()) {
        // The insertion fails on a repeated id, which catches a command entered twice.
        EXPECT_TRUE(ids.insert(c.id).second) << c.id;
        EXPECT_TRUE(kExpected.count(c.id)) << c.id;
        EXPECT_NE(c.run, nullptr) << c.id;
    }
    // Every listed id is in the map and none is repeated, so equal sizes mean that no expected
    // command is left out of the table.
    EXPECT_EQ(ids.size(), kExpected.size());
    EXPECT_EQ(Row(32778), nullptr);  // a view command
}

TEST(CommandTable, EnablesEachCommandByItsRule) {
    for (const auto& [id, expected] : kExpected) {
        SCOPED_TRACE(id);
        const DocumentCommand* command = Row(id);
        ASSERT_NE(command, nullptr);
        ProcessState state;
        // A new workspace has neither slots nor a result, which is the empty case.
        auto ws = std::make_unique<TempField>();
        EXPECT_EQ(EvaluateCommand(*command, state, *ws).enabled, expected.enabledEmpty);

        ws->Rects.AppendSlot();
        ws->Rects.MarkDeleted(0);  // a deleted slot still counts as a slot
        EXPECT_EQ(EvaluateCommand(*command, state, *ws).enabled, expected.enabledWithSlots);

        // Set by hand: the rules look at the flag, so no field has to be solved.
        ws->Computed = 1;
        EXPECT_EQ(EvaluateCommand(*command, state, *ws).enabled, expected.enabledComputed);
    }
}

TEST(CommandTable, ChecksEachCommandByItsModeOrFlagAlone) {
    for (const auto& [id, expected] : kExpected) {
        SCOPED_TRACE(id);
        ProcessState state;
        auto ws = std::make_unique<TempField>();
        // Commands that need a result are then enabled too, and the check mark is tested in the
        // state where they can be used.
        ws->Computed = 1;
        // Read before anything is turned on, so that the check seen afterwards is due to the
        // helper.
        EXPECT_FALSE(EvaluateCommand(*Row(id), state, *ws).checked);
        TurnOnWhatChecks(id, state, *ws);
        EXPECT_EQ(EvaluateCommand(*Row(id), state, *ws).checked, expected.checkable);
        // No other command is checked by this command's mode or flag.
        for (const DocumentCommand& other : CKorviDoc::Commands()) {
            // Catches a row that tests a neighbour's mode or flag, for example ID_COPY_ROW
            // answering to ModeCopyColumn.
            if (other.id != id) {
                EXPECT_FALSE(EvaluateCommand(other, state, *ws).checked) << other.id;
            }
        }
    }
}

TEST(CommandTable, ComputedMeansExactlyOne) {
    ProcessState state;
    auto ws = std::make_unique<TempField>();
    // A non-zero value is not enough; a rule that took the flag as a plain truth value would
    // enable the command here.
    ws->Computed = 2;
    EXPECT_FALSE(EvaluateCommand(*Row(ID_COLOUR_MAP), state, *ws).enabled);
}

}  // namespace
}  // namespace korvi
