#include "app/CommandRouter.h"

#include "app/CMainFrame.h"

namespace korvi {

CommandState CommandRouter::StateOf(int id) const {
    if (view_.HasHandler(id)) return view_.UpdateCommand(id);
    if (document_.HasHandler(id)) return document_.UpdateCommand(id);
    return StateOfCommand(CMainFrame::Commands(), shell_, id);
}

bool CommandRouter::Run(int id) {
    if (!StateOf(id).enabled) return false;
    ++running_;
    if (!view_.OnCommand(id) && !document_.OnCommand(id)) RunCommand(CMainFrame::Commands(), shell_, id);
    --running_;
    return true;
}

}  // namespace korvi
