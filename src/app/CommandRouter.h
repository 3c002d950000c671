#pragma once

#include "document/CKorviDoc.h"
#include "document/CommandTable.h"
#include "view/CKorviView.h"

namespace korvi {

class CMainFrame;

/// Where a menu, toolbar or accelerator command goes: to the view, else to the document, else to
/// the shell (the main window), as a command travels from the view to the application; each
/// finds it in its own command table. A command nobody handles is disabled, and a disabled
/// command does not run.
class CommandRouter {
public:
    /// All three outlive the router.
    CommandRouter(CKorviView& view, CKorviDoc& document, CMainFrame& shell)
        : view_(view), document_(document), shell_(shell) {}

    CommandState StateOf(int id) const;
    /// Runs the command when it is enabled; false when it did not run.
    bool Run(int id);
    /// True while a command runs (a calculation, a modal dialog).
    bool Busy() const { return running_ > 0; }

private:
    CKorviView& view_;
    CKorviDoc& document_;
    CMainFrame& shell_;
    int running_ = 0;
};

}  // namespace korvi
