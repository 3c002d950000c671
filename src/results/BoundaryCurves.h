#pragma once

#include <optional>
#include <string>
#include <vector>

#include "model/ViewGeometry.h"
#include "platform/Canvas.h"
#include "platform/PixelRect.h"
#include "results/AutomaticMesh.h"
#include "solver/RecordPlace.h"
#include "solver/TempField.h"

namespace korvi {

// The diagrams drawn along the sides of a solved section. A temperature curve plots a side's
// boundary values (its end values and face values) 5 mm per °C away from the side, outwards
// for positive temperatures; a heat-flux curve plots α·(Tf − face value) of a third-kind side
// 2 mm per W/(m*m) away from it, inwards for heat entering the section. Each curve starts and
// ends on the side, so together with the side it encloses the profile. Records without a
// place in the mesh draw nothing. All four set the raster operation to copy-pen first.

/// The pen of the single curves: dashed, two pixels wide, pure red.
inline constexpr Pen kCurvePen{PenStyle::Dash, 2, kRed};

/// Draws the temperature curve of one side of a live record whose side is not internal, with
/// kCurvePen (the previous pen is restored); anything else draws nothing. withTexts = 1 adds
/// the side's mean, highest and lowest temperature beside it (in Rect::TempCurveBox), and under
/// them the lines of CurveMeshTexts. The curve and its three texts are the stored field's;
/// automatic is the calculation mesh's result while the document keeps it, else null.
void DrawBoundaryTempCurve(const TempField& workspace, Canvas& dc, const ViewGeometry& view, int record, int side,
                           int withTexts, const AutoMeshResult* automatic);

/// Draws the heat-flux curve of one third-kind side of a live record, with kCurvePen; anything
/// else draws nothing. withTexts = 1 adds its flux density, heat flow and share beside it (in
/// Rect::FlowCurveBox), and the lines of CurveMeshTexts under them.
void DrawHeatFlowCurve(const TempField& workspace, Canvas& dc, const ViewGeometry& view, int record, int side,
                       int withTexts, const AutoMeshResult* automatic);

/// The two kinds of curve.
enum class CurveKind { BoundaryTemp, HeatFlow };

/// The lines a curve's texts end with: the mesh its texts came from (the user's) and, with the
/// calculation mesh's result, that mesh, the side's same figures on it and their estimated
/// errors. Empty where the curve draws nothing.
std::vector<std::string> CurveMeshTexts(CurveKind kind, const TempField& workspace, const AutoMeshResult* automatic,
                                        int record, int side);

/// Where the lines of CurveMeshTexts lie on the window: under the three texts, above them
/// beside a top side (wide enough for their characters).
std::optional<PixelRect> CurveMeshBox(CurveKind kind, const TempField& workspace, const AutoMeshResult* automatic,
                                      const ViewGeometry& view, int record, int side);

/// The temperature curve of every side that is not internal of every live record, in table
/// and side order, with the canvas's current pen and without texts (the printed page).
void DrawAllBoundaryTempCurves(const TempField& workspace, Canvas& dc, const ViewGeometry& view);

/// DrawHeatFlowCurve without texts for every side of every live record.
void DrawAllHeatFlowCurves(const TempField& workspace, Canvas& dc, const ViewGeometry& view);

/// A point of the section, world millimetres.
struct WorldPoint {
    float X = 0, Y = 0;
};

/// Where boundary value m (0 .. cells + 1) of a side lies on the side: its first end, the
/// centre of the m-th cell face of the run, its other end.
WorldPoint SideValuePoint(const RectItem& item, const RecordPlace& place, int side, int m);

}  // namespace korvi
