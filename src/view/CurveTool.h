#pragma once

#include <optional>

#include "model/ViewGeometry.h"
#include "platform/Canvas.h"
#include "platform/PixelRect.h"
#include "results/BoundaryCurves.h"
#include "solver/TempField.h"
#include "view/ClickContext.h"
#include "view/ViewTool.h"

namespace korvi {

/// A curve mode along the sides (heat-flux or boundary temperature curves). On the first
/// rectangle hit, at the side nearest to the click: a left press draws the curve, a double
/// click draws it with its texts (which end with the mesh they came from, and the calculation
/// mesh's while the document keeps its result), a right press erases the curve's box and the
/// box of those mesh lines at the next repaint.
class CurveTool : public ViewTool {
public:
    /// Draws the curve of a record's side, with its texts when withTexts is 1.
    using DrawCurve = void (*)(const TempField& workspace, Canvas& dc, const ViewGeometry& view, int record,
                               int side, int withTexts, const AutoMeshResult* automatic);
    /// Where that curve lies on the screen, if it has a place.
    using CurveBox = std::optional<PixelRect> (Rect::*)(int i, int side, const ViewGeometry& view) const;

    /// The context outlives the tool.
    CurveTool(const ClickContext& context, CurveKind kind, DrawCurve draw, CurveBox box)
        : context_(context), kind_(kind), draw_(draw), box_(box) {}

    void Press(PixelPoint p) override { Draw(p, 0); }
    void DoubleClick(PixelPoint p) override { Draw(p, 1); }
    void RightPress(PixelPoint p) override;

private:
    void Draw(PixelPoint p, int withTexts);

    const ClickContext& context_;
    CurveKind kind_;
    DrawCurve draw_;
    CurveBox box_;
};

}  // namespace korvi
