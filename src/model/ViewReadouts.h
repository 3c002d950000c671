#pragma once

#include "model/ViewGeometry.h"
#include "platform/UiServices.h"

namespace korvi {

// The status-bar read-outs of the view geometry. Pane 1 tells which part of the world the
// window shows; panes 2 and 3 where the mouse is (the view's mouse read-out writes them) or,
// after a zoom, the scale.

constexpr int kCornerPane = 1;
constexpr int kMouseXPane = 2;
constexpr int kMouseYPane = 3;
constexpr int kScalePane = 3;

/// Pane 1: the world position in mm of the client area's lower-left corner.
void ShowCornerReadout(const ViewGeometry& view, UiServices& ui);

/// Panes 2 and 3 emptied down to their captions, when the mouse position no longer holds.
void ClearMouseReadout(UiServices& ui);

/// Pane 3: the current scale as 1 pixel to Scale mm.
void ShowScaleReadout(const ViewGeometry& view, UiServices& ui);

}  // namespace korvi
