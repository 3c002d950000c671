#pragma once

#include <cstddef>

namespace korvi {

/// The modes of the view's mouse, each with at most one tool. One comes on with an edit mode,
/// a display flag of the workspace, or always; CKorviView picks, for each mouse message, the
/// first mode of its own order of conditions that is on.
enum class MouseMode {
    Readout,             // always: the world position under the mouse
    Draw,                // EditMode ModeDraw: the rubber band
    Modify,              // EditMode ModeModify: the attribute dialog of a left click
    Move,                // EditMode ModeMove
    Copy,                // EditMode ModeCopy
    CopyRow,             // EditMode ModeCopyRow
    CopyColumn,          // EditMode ModeCopyColumn
    BoundaryLabels,      // ShowBoundaryLabels
    HeatFlowCurve,       // ShowHeatFlowCurve
    BoundaryTempCurve,   // ShowBoundaryTempCurve
    Isotherms,           // ShowIsotherms: an isotherm through a click
    PointTemp,           // ShowPointTemp: the temperature under the mouse
    ModifyByRightClick,  // always: the attribute dialog of a right click no display mode takes
    ChangeMaterial,      // ChangeMaterialMode: the material dialog of a right double click
};

inline constexpr std::size_t kMouseModeCount = static_cast<std::size_t>(MouseMode::ChangeMaterial) + 1;

}  // namespace korvi
