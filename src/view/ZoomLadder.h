#pragma once

#include <array>

namespace korvi {

/// The scales the zoom commands step through, in mm per pixel, smallest first. A scale is on
/// the ladder only when it equals one of these single-precision values exactly.
inline constexpr std::array<float, 28> kZoomLadder = {
    0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 0.8f, 0.9f, 1.0f, 1.5f, 2.0f, 2.5f, 3.0f,
    3.5f, 4.0f, 4.5f, 5.0f, 5.5f, 6.0f, 6.5f, 7.0f, 7.5f, 8.0f, 8.5f, 9.0f, 9.5f, 10.0f};

/// The scale one step in (enlarging): the ladder value below a ladder value from 0.3 to 10.0;
/// 0.1 for 0.2, 0.1 and any value off the ladder.
float ZoomInScale(float scale);

/// The scale one step out (shrinking): the ladder value above a ladder value from 0.1 to 9.0;
/// 10.0 for 9.5, 10.0 and any value off the ladder.
float ZoomOutScale(float scale);

/// Zooming in is offered while the scale is above 0.2, zooming out while it is below 10.
bool CanZoomIn(float scale);
bool CanZoomOut(float scale);

/// The smallest ladder scale (the largest picture) at which width × height mm fit in a client
/// area of clientWidth × clientHeight pixels; the top rung when none does.
float FittingScale(float width, float height, int clientWidth, int clientHeight);

}  // namespace korvi
