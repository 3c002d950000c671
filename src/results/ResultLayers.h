#pragma once

#include <optional>
#include <span>

#include "model/ViewGeometry.h"
#include "platform/Canvas.h"
#include "solver/TempField.h"

namespace korvi {

/// Which result layers a picture shows and the colour-scale bounds they use. The layers are
/// drawn bottom to top in the order of the members: colour map, the hatch of the colder parts,
/// isotherms, boundary curves, colour scale. The window, the printed page, a calculation's progress and korvi-cli all
/// describe their picture this way and draw it with DrawResultLayers.
struct ResultLayers {
    /// Every live rectangle in the palette from low to high, in place of the hatched section.
    bool colourMap = false;
    /// The parts colder than this temperature hatched over the map (the dew-point check's
    /// mould temperature).
    std::optional<float> colderHatch;
    /// The isotherm of each level, traced in red.
    std::span<const float> isotherms;
    /// The temperature curves of every side that is not internal, and the heat-flux curves of
    /// every third-kind side, each without its texts.
    bool boundaryTempCurves = false;
    bool heatFlowCurves = false;
    /// The colour bar with its labels in the window's left margin.
    bool colourScale = false;
    /// Bounds of the map and the bar. The dew-point check shows its picture as the map and
    /// the bar over the bounds it sets (dew point to indoor air).
    float low = 0.0f;
    float high = 0.0f;
};

/// What the window shows, from the display flags: the map when it is on (with the hatch of
/// the parts colder than the mould temperature after a dew-point check), the stored isotherms
/// when their mode is on, the scale when it is on; never the curves, which only clicks draw.
ResultLayers ScreenLayers(const TempField& workspace);

/// What the printed page shows over the hatched section, from the display flags: the stored
/// isotherms and the curves of the mode that is on; never the map or its scale.
ResultLayers PageLayers(const TempField& workspace);

/// The field a running calculation has reached, drawn as the map every 100 counts.
ResultLayers ProgressLayers(const TempField& workspace);

/// The colour scale alone, drawn at once when its command switches it on.
ResultLayers ColourScaleLayer(const TempField& workspace);

/// Draws the layers onto the canvas, converting with the view geometry.
void DrawResultLayers(const TempField& workspace, Canvas& canvas, const ViewGeometry& view, const ResultLayers& layers);

/// The view of a picture of width × height pixels that puts the section's lower-left corner at
/// the picture's lower-left, at the given scale (mm per pixel) or, without one, at the scale
/// that fits the whole section into the picture.
ViewGeometry PictureView(const TempField& ws, int width, int height, std::optional<float> scale);

}  // namespace korvi
