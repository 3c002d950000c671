#pragma once

#include "model/ViewGeometry.h"
#include "platform/Canvas.h"
#include "platform/PixelRect.h"
#include "solver/TempField.h"

namespace korvi {

/// Paints every live rectangle of a solved section pixel by pixel in the temperature palette,
/// interpolating between the cell and boundary values; temperatures at or below low take the
/// first colour, at or above high the last.
void DrawColourMap(const TempField& workspace, Canvas& canvas, const ViewGeometry& view, float low, float high);

/// Hatches every part of the live rectangles colder than level with black diagonal lines,
/// kHatchSpacing pixels apart, over whatever lies below: the dew-point check marks so where a
/// surface would reach 80 % relative humidity, on top of the map that shows the dew point.
void DrawColderHatch(const TempField& workspace, Canvas& canvas, const ViewGeometry& view, float level);
inline constexpr int kHatchSpacing = 6;

/// Paints the colour bar with its ticks and 13 labels in the window's left margin
/// (kColourScaleArea), independent of scrolling and zoom.
void DrawColourScale(const TempField& workspace, Canvas& canvas, float low, float high);

/// The area the colour scale occupies (x 10 .. 106, y 90 .. 420 inclusive), for repainting just
/// that area: wide enough for the widest label the bounds allow ("-1000.0 C") and its blank, in
/// columns of 7 pixels.
constexpr PixelRect kColourScaleArea{10, 90, 107, 421};

/// Traces the isotherm of a temperature in red. A level of exactly −100 means the temperature
/// at the client pixel (sx, sy). Returns the level used; −100 (a point outside every
/// rectangle) draws nothing.
float DrawIsotherm(const TempField& workspace, Canvas& canvas, const ViewGeometry& view, int sx, int sy, float level);

}  // namespace korvi
