#pragma once

#include <array>
#include <functional>
#include <memory>

#include "view/MouseMode.h"
#include "view/ViewTool.h"

namespace korvi {

/// The view's tools, one place per mouse mode, and which of them are active. A tool is active
/// while its mode is on, as last seen by Follow.
class ViewTools {
public:
    /// Installs the tool of a mode in place of the one before it, which is deactivated first
    /// when it was active. The new tool is activated by the next Follow that finds its mode on.
    void Set(MouseMode mode, std::unique_ptr<ViewTool> tool);

    /// The tool of a mode, or nullptr while the mode has none.
    ViewTool* Of(MouseMode mode) const { return tools_[Index(mode)].get(); }

    /// Brings the tools in line with the modes that are on now: deactivates the tools whose
    /// mode has gone off, then activates those whose mode has come on, each in mode order.
    void Follow(const std::function<bool(MouseMode)>& isOn);

private:
    static std::size_t Index(MouseMode mode) { return static_cast<std::size_t>(mode); }

    std::array<std::unique_ptr<ViewTool>, kMouseModeCount> tools_;
    std::array<bool, kMouseModeCount> active_{};
};

}  // namespace korvi
