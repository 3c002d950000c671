#include "model/RectDrawing.h"

#include <cstdint>
#include <optional>
#include <string>

#include "model/BoundaryKind.h"
#include "model/RectCorners.h"
#include "platform/Format.h"

namespace korvi {
namespace {

/// The canvas pen style of a record's PenStyle byte, read as the platform's pen style
/// numbers: 0 solid, 1 to 4 the broken styles (drawn dashed), 5 none; other values draw solid.
PenStyle OutlinePenStyle(std::int8_t style) {
    if (style >= 1 && style <= 4) return PenStyle::Dash;
    if (style == 5) return PenStyle::Null;
    return PenStyle::Solid;
}

/// The solid brush of a material's colour; white for a value outside the catalogue.
Brush MaterialSolid(int material, const MaterialColourTable& colours) {
    if (!IsMaterialIndex(material)) return Brush::White();
    return Brush::SolidColour(colours[static_cast<std::size_t>(material)]);
}

/// The k-th of n equal divisions between a and b, truncated toward zero. The product is
/// formed in 64 bits: corners of far-away rectangles may be a billion pixels apart.
int Division(int a, int b, int k, int n) {
    return a + static_cast<int>(static_cast<std::int64_t>(k) * (static_cast<std::int64_t>(b) - a) / n);
}

/// Outlines and fills the corners with the selected pen and brush, then draws the mesh lines
/// of an nx × ny mesh when withMesh is 1. A line does not paint its end pixel.
void OutlineAndMesh(Canvas& dc, const RectCorners& c, int nx, int ny, int withMesh) {
    dc.Rectangle(c.L, c.B + 1, c.R + 1, c.T);
    if (withMesh != 1) return;
    for (int k = 1; k < nx; ++k) {
        const int x = Division(c.L, c.R, k, nx);
        dc.MoveTo(x, c.B);
        dc.LineTo(x, c.T);
    }
    for (int k = 1; k < ny; ++k) {
        const int y = Division(c.B, c.T, k, ny);
        dc.MoveTo(c.L, y);
        dc.LineTo(c.R, y);
    }
}

/// Draws a record at the given corners with the outline pen and a brush, restoring the
/// previous pen and brush afterwards.
void DrawFilled(Canvas& dc, const RectItem& r, const RectCorners& c, const Brush& brush,
                const MaterialColourTable& colours, int withMesh) {
    const Pen previousPen = dc.SelectPen({OutlinePenStyle(r.PenStyle), 1, colours[0]});
    const Brush previousBrush = dc.SelectBrush(brush);
    dc.SetRasterOp(RasterOp::CopyPen);
    OutlineAndMesh(dc, c, r.NX, r.NY, withMesh);
    dc.SelectPen(previousPen);
    dc.SelectBrush(previousBrush);
}

/// The label text of one side's condition.
std::string LabelText(const RectItem& r, int side) {
    const double temp = r.Temp[side];
    switch (r.Kind[side]) {
        case FirstKind: return Format("Tb=%5.1f", temp);
        case SecondKind: return Format("q =%5.1f", static_cast<double>(r.Flux[side]));
        default: return Format("Tf=%6.2f Alpha=%5.1f", temp, static_cast<double>(r.Alpha[side]));
    }
}

}  // namespace

Brush MaterialHatch(int material, const MaterialColourTable& colours) {
    if (!IsMaterialIndex(material)) return Brush::White();
    static constexpr HatchStyle kHatch[] = {HatchStyle::ForwardDiagonal, HatchStyle::BackwardDiagonal,
                                            HatchStyle::DiagonalCross};
    return Brush::Hatch(kHatch[(material - 1) % 3], colours[static_cast<std::size_t>(material)]);
}

void DrawRectangle(const Rect& table, int i, Canvas& dc, const ViewGeometry& view,
                   const MaterialColourTable& colours, int withMesh) {
    const RectItem& r = table.Item(i);
    DrawFilled(dc, r, NearestCorners(r, view), MaterialHatch(r.Material, colours), colours, withMesh);
}

void DrawAllRectangles(const Rect& table, Canvas& dc, const ViewGeometry& view, const MaterialColourTable& colours,
                       int withMesh) {
    for (int i = 0; i < table.Count; ++i) {
        if (table.IsLive(i)) DrawRectangle(table, i, dc, view, colours, withMesh);
    }
}

void HighlightRectangle(const Rect& table, int i, Canvas& dc, const ViewGeometry& view,
                        const MaterialColourTable& colours) {
    const RectItem& r = table.Item(i);
    DrawFilled(dc, r, TruncatedCorners(r, view), MaterialSolid(r.Material, colours), colours, 1);
}

void DrawBoundaryLabels(const Rect& table, int i, Canvas& dc, const ViewGeometry& view) {
    const RectItem& r = table.Item(i);
    for (int side = Left; side <= Top; ++side) {
        // The label box of a side is where its text goes; internal sides have none.
        const std::optional<PixelRect> box = table.LabelBox(i, side, view);
        if (box) dc.TextOut(box->left, box->top, LabelText(r, side));
    }
}

void DrawSide(const Rect& table, int i, Canvas& dc, const ViewGeometry& view, const MaterialColourTable& colours,
              int side, int colourIndex) {
    if (side < Left || side > Top || colourIndex < 0 || colourIndex >= static_cast<int>(colours.size())) return;
    const RectItem& r = table.Item(i);
    const RectCorners c = NearestCorners(r, view);
    const Pen previousPen =
        dc.SelectPen({OutlinePenStyle(r.PenStyle), 2, colours[static_cast<std::size_t>(colourIndex)]});
    dc.SetRasterOp(RasterOp::CopyPen);
    switch (side) {
        case Left: dc.MoveTo(c.L, c.B); dc.LineTo(c.L, c.T); break;
        case Bottom: dc.MoveTo(c.L, c.B); dc.LineTo(c.R, c.B); break;
        case Right: dc.MoveTo(c.R, c.B); dc.LineTo(c.R, c.T); break;
        default: dc.MoveTo(c.L, c.T); dc.LineTo(c.R, c.T); break;
    }
    dc.SelectPen(previousPen);
}

}  // namespace korvi
