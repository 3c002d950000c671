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
    view_.BeginCommand();
    if (!view_.OnCommand(id) && !document_.OnCommand(id)) RunCommand(CMainFrame::Commands(), shell_, id);
    // A command may have ended a mode in the middle of its gesture (the draw mode from the
    // keyboard while the rubber band is dragged): the view's tools follow at once.
    view_.EndCommand();
    --running_;
    return true;
}

}  // namespace korvi
