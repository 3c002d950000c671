/*
 * Keeps an active flag per mode and calls Activate or Deactivate only when that flag changes.
 */
#include "view/ViewTools.h"

namespace korvi {

void ViewTools::Set(MouseMode mode, std::unique_ptr<ViewTool> tool) {
    const std::size_t i = Index(mode);
    if (active_[i]) tools_[i]->Deactivate();
    active_[i] = false;
    tools_[i] = std::move(tool);
}

void ViewTools::Follow(const std::function<bool(MouseMode)>& isOn) {
    // All modes are asked before a handler runs, so both loops work from one snapshot even if a
    // handler changes a mode.
    std::array<bool, kMouseModeCount> on{};
    for (std::size_t i = 0; i < kMouseModeCount; ++i) on[i] = tools_[i] && isOn(static_cast<MouseMode>(i));
    for (std::size_t i = 0; i < kMouseModeCount; ++i) {
        if (active_[i] && !on[i]) {
            active_[i] = false;
            tools_[i]->Deactivate();
        }
    }
    for (std::size_t i = 0; i < kMouseModeCount; ++i) {
        if (!active_[i] && on[i]) {
            active_[i] = true;
            tools_[i]->Activate();
        }
    }
}

}  // namespace korvi
