#pragma once

#include <span>

#include "model/ProcessState.h"
#include "solver/TempField.h"

namespace korvi {

/// When a document command's menu item and toolbar button are enabled.
enum class EnableRule {
    Always,
    WhenSlots,     // the table has at least one slot, deleted slots included
    WhenComputed,  // the workspace holds a finished calculation
};

/// Whether a command's menu item is checked, read from the editing state and the workspace.
using CheckRule = bool (*)(const ProcessState&, const TempField&);

struct CommandInfo {
    int id;
    const char* menuText;
    EnableRule enable;
    CheckRule checked;  // nullptr: never checked
};

struct CommandState {
    bool enabled = false;
    bool checked = false;
    bool operator==(const CommandState&) const = default;
};

/// Every document command with its menu text and its enable and check rules.
std::span<const CommandInfo> DocumentCommands();

/// The entry of one command, or nullptr when the document does not know the id.
const CommandInfo* FindDocumentCommand(int id);

/// The rules of one command applied to the current state.
CommandState EvaluateCommand(const CommandInfo& command, const ProcessState& state, const TempField& workspace);

}  // namespace korvi
