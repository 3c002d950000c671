#pragma once

#include <memory>
#include <span>
#include <vector>

#include "platform/Canvas.h"
#include "platform/TextRasterizer.h"
#include "solver/TempField.h"

namespace korvi {

// The report's two pictures, drawn by the functions that draw the window, so that the page
// shows what the screen shows. Labels need a text rasteriser; without one they are left out.

/// The section: every rectangle with its material's hatch and its number, the overall width
/// and height as dimension lines, and a scale bar.
std::shared_ptr<Canvas> DrawSectionPicture(const TempField& ws, TextRasterizer* text);

/// The colour map over the colour scale's bounds with the scale in its margin and the
/// isotherms of the given levels: the window's picture of the result.
std::shared_ptr<Canvas> DrawTemperaturePicture(const TempField& ws, std::span<const float> isotherms,
                                               TextRasterizer* text);

/// Round temperatures strictly between low and high, a step of 1, 2 or 5 times a power of
/// ten apart, as many as fit in ten; none when high is not above low.
std::vector<float> RoundIsotherms(float low, float high);

/// The length of a scale bar for a section of the given extent (mm): 1, 2 or 5 times a power
/// of ten, at most a third of the extent.
float ScaleBarLength(float extent);

}  // namespace korvi
