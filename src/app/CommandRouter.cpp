#include "app/CommandRouter.h"

namespace korvi {

bool CommandRouter::HasHandler(int id) const {
    return view_.HasHandler(id) || document_.HasHandler(id) || shell_.count(id) != 0;
}

CommandState CommandRouter::StateOf(int id) const {
    if (view_.HasHandler(id)) return view_.UpdateCommand(id);
    if (document_.HasHandler(id)) return document_.UpdateCommand(id);
    const auto it = shell_.find(id);
    if (it == shell_.end()) return {};
    return it->second.state ? it->second.state() : CommandState{true, false};
}

bool CommandRouter::Run(int id) {
    if (!StateOf(id).enabled) return false;
    ++running_;
    view_.BeginCommand();
    if (view_.HasHandler(id)) {
        view_.OnCommand(id);
    } else if (document_.HasHandler(id)) {
        document_.OnCommand(id);
    } else {
        shell_.at(id).run();
    }
    // A command may have ended a mode in the middle of its gesture (the draw mode from the
    // keyboard while the rubber band is dragged): the view's tools follow at once.
    view_.EndCommand();
    --running_;
    return true;
}

}  // namespace korvi
