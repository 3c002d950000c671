/*
 * Chooses which result layers a picture shows and draws them. Each builder starts from the
 * workspace's scale bounds and switches layers on, from the display flags or, for progress and the
 * lone scale, regardless of them. DrawResultLayers then paints what the description holds, so a
 * new kind of picture needs only another builder.
 */
#include "results/ResultLayers.h"

#include <algorithm>

#include "results/BoundaryCurves.h"
#include "results/ColourMap.h"
#include "solver/Capacities.h"

namespace korvi {
namespace {

/// The levels the isotherm mode has stored, at most the store's capacity.
std::span<const float> StoredIsotherms(const TempField& ws) {
    // The clamp keeps a negative or oversized count from producing a span beyond the store. The
    // span refers to the workspace's own levels without copying them, so the layers must not
    // outlive the workspace.
    const int count = std::clamp(ws.IsothermCount, 0, kMaxIsotherms);
    return {ws.IsothermLevels.data(), static_cast<std::size_t>(count)};
}

ResultLayers WithScaleBounds(const TempField& ws) {
    ResultLayers layers;
    layers.low = ws.ScaleLow;
    layers.high = ws.ScaleHigh;
    return layers;
}

}  // namespace

ResultLayers ScreenLayers(const TempField& ws) {
    ResultLayers layers = WithScaleBounds(ws);
    layers.colourMap = ws.ShowColourMap == 1;
    // The hatch marks parts of the map, so it stays unset while the map is off, whatever its own
    // flag says.
    if (layers.colourMap && ws.ShowMouldHatch == 1) layers.colderHatch = ws.MouldHatchTemp;
    if (ws.ShowIsotherms == 1) layers.isotherms = StoredIsotherms(ws);
    layers.colourScale = ws.ShowColourScale == 1;
    return layers;
}

ResultLayers PageLayers(const TempField& ws) {
    ResultLayers layers = WithScaleBounds(ws);
    if (ws.ShowIsotherms == 1) layers.isotherms = StoredIsotherms(ws);
    layers.boundaryTempCurves = ws.ShowBoundaryTempCurve == 1;
    layers.heatFlowCurves = ws.ShowHeatFlowCurve == 1;
    return layers;
}

ResultLayers ProgressLayers(const TempField& ws) {
    ResultLayers layers = WithScaleBounds(ws);
    layers.colourMap = true;
    return layers;
}

ResultLayers ColourScaleLayer(const TempField& ws) {
    ResultLayers layers = WithScaleBounds(ws);
    layers.colourScale = true;
    return layers;
}

// Later calls paint over earlier ones: the map has to come first, or it would cover the hatch and
// the lines.
void DrawResultLayers(const TempField& ws, Canvas& canvas, const ViewGeometry& view, const ResultLayers& layers) {
    if (layers.colourMap) DrawColourMap(ws, canvas, view, layers.low, layers.high);
    if (layers.colderHatch) DrawColderHatch(ws, canvas, view, *layers.colderHatch);
    for (float level : layers.isotherms) DrawIsotherm(ws, canvas, view, 0, 0, level);
    if (layers.boundaryTempCurves) DrawAllBoundaryTempCurves(ws, canvas, view);
    if (layers.heatFlowCurves) DrawAllHeatFlowCurves(ws, canvas, view);
    if (layers.colourScale) DrawColourScale(ws, canvas, layers.low, layers.high);
}

ViewGeometry PictureView(const TempField& ws, int width, int height, std::optional<float> scale) {
    ViewGeometry view;
    // The larger ratio wins so that both directions fit: 400 × 200 mm in 800 × 200 pixels gives
    // max(0.5, 1) = 1 mm per pixel.
    const float fit = std::max((ws.XMax - ws.XMin) / static_cast<float>(width),
                               (ws.YMax - ws.YMin) / static_cast<float>(height));
    // A section without extent would give 0, which the divisions below cannot take, so 1 stands
    // in.
    view.Scale = scale.value_or(fit > 0 ? fit : 1.0f);
    view.ClientWidth = width;
    view.ClientHeight = height;
    view.ViewLeft = TruncToPixel(ws.XMin / view.Scale);
    // Right and top follow from the picture's size, not from XMax and YMax, so the view spans
    // exactly width × height pixels even when a given scale does not fit the section.
    view.ViewRight = view.ViewLeft + width;
    view.ViewBottom = TruncToPixel(ws.YMin / view.Scale);
    view.ViewTop = view.ViewBottom + height;
    return view;
}

}  // namespace korvi
