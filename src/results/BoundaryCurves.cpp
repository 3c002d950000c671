#include "results/BoundaryCurves.h"

#include <optional>

#include "model/BoundaryKind.h"
#include "platform/Format.h"

namespace korvi {
namespace {

constexpr float kTempOffset = 5.0f;  // mm per °C
constexpr float kFlowOffset = 2.0f;  // mm per W/(m*m)

/// A side's segment in BoundaryTemp: values 0 .. cells + 1.
const float* SegmentValues(const TempField& ws, const RecordPlace& p, int side) {
    return &ws.BoundaryTemp[static_cast<std::size_t>(p.Block.SegmentStart(side))];
}

/// The point a curve puts value m of a side at: offset from the side's point by `offset` mm,
/// positive values away from the rectangle (left and bottom: towards smaller coordinates).
WorldPoint CurvePoint(const RectItem& r, const RecordPlace& p, int side, int m, float offset) {
    WorldPoint w = SideValuePoint(r, p, side, m);
    switch (side) {
        case Left: w.X -= offset; break;
        case Bottom: w.Y -= offset; break;
        case Right: w.X += offset; break;
        default: w.Y += offset; break;
    }
    return w;
}

struct Pixel {
    int X, Y;
};

Pixel ToPixel(const ViewGeometry& view, WorldPoint w) {
    return {TruncToPixel(view.WorldToClientX(w.X)), TruncToPixel(view.WorldToClientY(w.Y))};
}

void Line(Canvas& dc, Pixel from, Pixel to) {
    dc.MoveTo(from.X, from.Y);
    dc.LineTo(to.X, to.Y);
}

/// Draws one curve with the current pen: from the side's first end to the first point, along
/// the points, and from the side's other end to the last point. offsetOf(m) gives point m's
/// offset in mm.
template <typename Offset>
void DrawCurve(const RectItem& r, const RecordPlace& p, int side, Canvas& dc, const ViewGeometry& view,
               Offset offsetOf) {
    const int last = p.Block.Cells(side) + 1;
    Pixel previous = ToPixel(view, CurvePoint(r, p, side, 0, offsetOf(0)));
    Line(dc, ToPixel(view, SideValuePoint(r, p, side, 0)), previous);
    for (int m = 1; m <= last; ++m) {
        const Pixel next = ToPixel(view, CurvePoint(r, p, side, m, offsetOf(m)));
        Line(dc, previous, next);
        previous = next;
    }
    Line(dc, ToPixel(view, SideValuePoint(r, p, side, last)), previous);
}

/// The place of a live record whose side exists and passes the kind test, or nothing.
template <typename KindTest>
std::optional<RecordPlace> CurveSide(const TempField& ws, int record, int side, KindTest wanted) {
    if (record < 0 || record >= TableRecords(ws.Rects) || side < Left || side > Top) return std::nullopt;
    if (!wanted(ws.Rects.Item(record).Kind[side])) return std::nullopt;
    return FindRecordPlace(ws, record);
}

bool NotInternal(int kind) { return kind != Internal; }
bool IsThirdKind(int kind) { return kind == ThirdKind; }

/// The top-left corners of the three text lines beside a side.
struct TextPlaces {
    Pixel Line[3];
};

TextPlaces TextPlacesFor(const RectItem& r, int side, const ViewGeometry& view, int leftMargin) {
    const int sx1 = TruncToPixel(view.WorldToClientX(r.X1));
    const int sx2 = TruncToPixel(view.WorldToClientX(r.X2));
    const int sy1 = TruncToPixel(view.WorldToClientY(r.Y1));
    const int sy2 = TruncToPixel(view.WorldToClientY(r.Y2));
    const int mid = (sy1 + sy2) / 2;
    switch (side) {
        case Left: return {{{sx1 - leftMargin, mid - 6}, {sx1 - leftMargin, mid + 9}, {sx1 - leftMargin, mid + 26}}};
        case Bottom: return {{{sx1 + 3, sy1 + 5}, {sx1 + 3, sy1 + 20}, {sx1, sy1 + 37}}};
        case Right: return {{{sx2 + 3, mid - 6}, {sx2 + 3, mid + 9}, {sx2 + 3, mid + 26}}};
        default: return {{{sx1 + 3, sy2 - 48}, {sx1 + 3, sy2 - 31}, {sx1, sy2 - 16}}};
    }
}

void WriteTexts(Canvas& dc, const TextPlaces& at, const std::string (&texts)[3]) {
    for (int k = 0; k < 3; ++k) dc.TextOut(at.Line[k].X, at.Line[k].Y, texts[k]);
}

void DrawTempCurveWithCurrentPen(const TempField& ws, Canvas& dc, const ViewGeometry& view, int record, int side,
                                 const RecordPlace& p) {
    const float* v = SegmentValues(ws, p, side);
    DrawCurve(ws.Rects.Item(record), p, side, dc, view, [v](int m) { return kTempOffset * v[m]; });
}

}  // namespace

WorldPoint SideValuePoint(const RectItem& r, const RecordPlace& p, int side, int m) {
    const int n = p.Block.Cells(side);
    const bool vertical = IsVertical(side);
    float along;
    if (m <= 0) {
        along = vertical ? r.Y2 : r.X1;
    } else if (m > n) {
        along = vertical ? r.Y1 : r.X2;
    } else {
        along = vertical ? p.Yc0 - static_cast<float>(m - 1) * p.Dy : p.Xc0 + static_cast<float>(m - 1) * p.Dx;
    }
    switch (side) {
        case Left: return {r.X1, along};
        case Bottom: return {along, r.Y1};
        case Right: return {r.X2, along};
        default: return {along, r.Y2};
    }
}

void DrawBoundaryTempCurve(const TempField& ws, Canvas& dc, const ViewGeometry& view, int record, int side,
                           int withTexts) {
    dc.SetRasterOp(RasterOp::CopyPen);
    const std::optional<RecordPlace> p = CurveSide(ws, record, side, NotInternal);
    if (!p) return;
    const Pen previous = dc.SelectPen(kCurvePen);
    DrawTempCurveWithCurrentPen(ws, dc, view, record, side, *p);
    dc.SelectPen(previous);
    if (withTexts != 1) return;
    const auto e = static_cast<std::size_t>(4 * record + side);
    const std::string texts[3] = {Format("平均温度 =%6.1f C", static_cast<double>(ws.SideMeanTemp[e])),
                                  Format("最高温度 =%6.1f C", static_cast<double>(ws.SideMaxTemp[e])),
                                  Format("最低温度 =%6.1f C", static_cast<double>(ws.SideMinTemp[e]))};
    WriteTexts(dc, TextPlacesFor(ws.Rects.Item(record), side, view, 126), texts);
}

void DrawHeatFlowCurve(const TempField& ws, Canvas& dc, const ViewGeometry& view, int record, int side,
                       int withTexts) {
    dc.SetRasterOp(RasterOp::CopyPen);
    const std::optional<RecordPlace> p = CurveSide(ws, record, side, IsThirdKind);
    if (!p) return;
    const RectItem& r = ws.Rects.Item(record);
    const float* v = SegmentValues(ws, *p, side);
    const Pen previous = dc.SelectPen(kCurvePen);
    // Heat entering the section (a positive flux) is drawn inwards, so the offset is negated.
    DrawCurve(r, *p, side, dc, view,
              [&](int m) { return -kFlowOffset * r.Alpha[side] * (r.Temp[side] - v[m]); });
    dc.SelectPen(previous);
    if (withTexts != 1) return;
    const auto e = static_cast<std::size_t>(4 * record + side);
    const float flow = ws.SideHeatFlow[e];
    const float total = flow > 0.0f ? ws.TotalInflow : ws.TotalOutflow;
    const std::string texts[3] = {
        Format("热流强度 = %6.2f W/(m*m)", static_cast<double>(ws.SideFluxDensity[e])),
        Format("\u3000\u3000热流 =%7.2f W", static_cast<double>(flow)),
        Format("\u3000百分比 = %4.1f (%7.2f W)", static_cast<double>(ws.SidePercent[e]), static_cast<double>(total))};
    WriteTexts(dc, TextPlacesFor(r, side, view, 182), texts);
}

void DrawAllBoundaryTempCurves(const TempField& ws, Canvas& dc, const ViewGeometry& view) {
    dc.SetRasterOp(RasterOp::CopyPen);
    for (int k = 0; k < TableRecords(ws.Rects); ++k) {
        for (int side = Left; side <= Top; ++side) {
            if (const std::optional<RecordPlace> p = CurveSide(ws, k, side, NotInternal))
                DrawTempCurveWithCurrentPen(ws, dc, view, k, side, *p);
        }
    }
}

void DrawAllHeatFlowCurves(const TempField& ws, Canvas& dc, const ViewGeometry& view) {
    dc.SetRasterOp(RasterOp::CopyPen);
    for (int k = 0; k < TableRecords(ws.Rects); ++k) {
        for (int side = Left; side <= Top; ++side) DrawHeatFlowCurve(ws, dc, view, k, side, 0);
    }
}

}  // namespace korvi
