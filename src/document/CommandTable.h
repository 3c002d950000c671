#pragma once

#include <algorithm>
#include <cstdint>
#include <span>

#include "model/EditMode.h"
#include "model/ProcessState.h"
#include "solver/TempField.h"

namespace korvi {

class CKorviDoc;

/// When a document command's menu item and toolbar button are enabled.
enum class EnableRule {
    Always,
    WhenSlots,     // the table has at least one slot, deleted slots included
    WhenComputed,  // the workspace holds a finished calculation
    WhenUndo,      // there is an edit to undo and no calculation runs
    WhenRedo,      // there is an undone edit to redo and no calculation runs
};

/// What the history of the section's edits offers now.
struct HistoryState {
    bool CanUndo = false;
    bool CanRedo = false;
};

/// Whether a command's menu item is checked, read from the editing state and the workspace.
using CheckRule = bool (*)(const ProcessState&, const TempField&);

/// Checked while the edit mode is M.
template <EditMode M>
bool InMode(const ProcessState& s, const TempField&) {
    return s.EditMode == M;
}

/// Checked while the workspace's display or mode flag is set.
template <std::int32_t TempField::*Flag>
bool FlagSet(const ProcessState&, const TempField& w) {
    return w.*Flag != 0;
}

/// One document command: its id, when its item is enabled and checked, and its handler.
struct DocumentCommand {
    int id;
    EnableRule enable;
    CheckRule checked;  // nullptr: never checked
    void (CKorviDoc::*run)();
};

struct CommandState {
    bool enabled = false;
    bool checked = false;
    bool operator==(const CommandState&) const = default;
};

/// One command of a layer above the document (the view, the shell): its id, its handler, and
/// the member that tells whether its item is enabled and checked (nullptr: always enabled,
/// never checked).
template <class Target>
struct CommandRow {
    int id;
    void (Target::*run)();
    CommandState (Target::*state)() const;
};

/// The row of a command among the rows of a command table (anything with an id), or nullptr
/// when the table does not list the id.
template <class Row>
const Row* FindCommand(std::span<const Row> rows, int id) {
    const auto it = std::find_if(rows.begin(), rows.end(), [id](const Row& row) { return row.id == id; });
    return it == rows.end() ? nullptr : &*it;
}

/// Runs the handler of a command's row on target; false when the rows do not list the id.
template <class Row, class Target>
bool RunCommand(std::span<const Row> rows, Target& target, int id) {
    const Row* row = FindCommand(rows, id);
    if (!row) return false;
    (target.*row->run)();
    return true;
}

/// The state of a command by its row's rule; a command the rows do not list is disabled.
template <class Target>
CommandState StateOfCommand(std::span<const CommandRow<Target>> rows, const Target& target, int id) {
    const CommandRow<Target>* row = FindCommand(rows, id);
    if (!row) return {};
    return row->state ? (target.*row->state)() : CommandState{true, false};
}

/// The rules of one command applied to the current state.
CommandState EvaluateCommand(const DocumentCommand& command, const ProcessState& state, const TempField& workspace,
                             HistoryState history = {});

}  // namespace korvi
