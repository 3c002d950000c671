#pragma once

namespace korvi {

/// Which part of the 5000 × 5000 mm world the view's client area shows, and the conversions
/// between world millimetres (y up) and client pixels (y down). One instance lives for the
/// whole program; the view's scrolling and zoom write it, everything that draws or hit-tests
/// reads it. All arithmetic is single precision; callers truncate or round as their rule says.
struct ViewGeometry {
    float Scale = 1.0f;      // mm of the section per screen pixel
    float PrevScale = 1.0f;  // Scale before its last change
    float WorldWidth = 5000.0f;
    float WorldHeight = 5000.0f;
    int ViewLeft = 0;    // world x of the client area's left edge, in pixels of the current scale
    int ViewRight = 0;   // ViewLeft + ClientWidth
    int ViewBottom = 0;  // world y of the client area's bottom edge, in pixels, upwards from y = 0
    int ViewTop = 5000;  // ViewBottom + ClientHeight
    int ClientWidth = 0;
    int ClientHeight = 0;
    int GeometryDirty = 1;  // 1: the next repaint recomputes the scroll sizes

    /// World x (mm) to client x: x / Scale − ViewLeft, not truncated.
    float WorldToClientX(float x) const { return x / Scale - static_cast<float>(ViewLeft); }
    /// World y (mm) to client y: ViewTop − y / Scale, not truncated.
    float WorldToClientY(float y) const { return static_cast<float>(ViewTop) - y / Scale; }

    /// Client x to world x (mm): (sx + ViewLeft) × Scale.
    float ClientToWorldX(int sx) const { return static_cast<float>(sx + ViewLeft) * Scale; }
    /// Client y to world y (mm): (ViewTop − sy) × Scale.
    float ClientToWorldY(int sy) const { return static_cast<float>(ViewTop - sy) * Scale; }

    /// Makes a new scale current, keeping the old one in PrevScale.
    void ChangeScale(float newScale) {
        PrevScale = Scale;
        Scale = newScale;
    }
};

/// Truncation toward zero of a converted coordinate, as the hit tests and labels use it.
/// Values beyond the int range saturate instead of being undefined.
int TruncToPixel(float v);

/// Truncation of v + 0.5, the nearest-pixel rule of the filled drawing.
int NearestPixel(float v);

}  // namespace korvi
