#pragma once

#include "model/RectItem.h"
#include "model/ViewGeometry.h"

namespace korvi {

/// The client pixels of a rectangle's edges: columns L (X1) and R (X2), rows B (Y1) and
/// T (Y2). Client y grows downwards, so B ≥ T for a rectangle with Y1 ≤ Y2.
struct RectCorners {
    int L = 0;
    int R = 0;
    int B = 0;
    int T = 0;
};

/// Corners by truncating the converted coordinates toward zero, as hit tests, highlighting
/// and labels place them.
RectCorners TruncatedCorners(const RectItem& r, const ViewGeometry& view);

/// Corners by adding 0.5 before truncating, as the filled drawing and single sides place them.
RectCorners NearestCorners(const RectItem& r, const ViewGeometry& view);

}  // namespace korvi
