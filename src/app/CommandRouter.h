#pragma once

#include <functional>
#include <map>

#include "document/CKorviDoc.h"
#include "document/CommandTable.h"
#include "view/CKorviView.h"

namespace korvi {

/// Where a menu, toolbar or accelerator command goes: to the view, else to the document, else to
/// the shell's own handlers, as a command travels from the view to the application. A command
/// nobody handles is disabled, and a disabled command does not run.
class CommandRouter {
public:
    /// A handler of the shell, with its enable and check rule (always enabled without one).
    struct ShellCommand {
        std::function<void()> run;
        std::function<CommandState()> state;
    };

    CommandRouter(CKorviView& view, CKorviDoc& document) : view_(view), document_(document) {}

    void AddShellCommand(int id, ShellCommand command) { shell_[id] = std::move(command); }

    bool HasHandler(int id) const;
    CommandState StateOf(int id) const;
    /// Runs the command when it is enabled; false when it did not run.
    bool Run(int id);
    /// True while a command runs (a calculation, a modal dialog).
    bool Busy() const { return running_ > 0; }

private:
    CKorviView& view_;
    CKorviDoc& document_;
    std::map<int, ShellCommand> shell_;
    int running_ = 0;
};

}  // namespace korvi
