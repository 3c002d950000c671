#pragma once

#include "model/ViewGeometry.h"
#include "platform/UiServices.h"
#include "view/ViewTool.h"

namespace korvi {

/// The status-bar read-out of the mouse, on in every mode and given each move before any
/// other mode: panes 2 and 3 show the world position in mm of the client pixel under it.
class MouseReadoutTool : public ViewTool {
public:
    /// Both outlive the tool.
    MouseReadoutTool(const ViewGeometry& geometry, UiServices& ui) : geometry_(geometry), ui_(ui) {}

    void Move(PixelPoint p) override;

private:
    const ViewGeometry& geometry_;
    UiServices& ui_;
};

}  // namespace korvi
