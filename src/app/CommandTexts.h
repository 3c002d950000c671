#pragma once

#include <string_view>

namespace korvi {

/// What the status bar says while a command's menu item or toolbar button is under the mouse,
/// and the tool tip of its button (empty when the command has none).
struct CommandPrompt {
    std::string_view status;
    std::string_view toolTip;
};

/// The text of a command's menu item: its mnemonic and, after a tab, the accelerator shown
/// beside it. Empty for a command in no menu.
std::string_view MenuTextOf(int id);

/// The prompt of a command; both texts empty for a command without one.
CommandPrompt PromptOf(int id);

}  // namespace korvi
