#include "results/BoundaryCurves.h"

#include <algorithm>
#include <optional>

#include "model/BoundaryKind.h"
#include "platform/Format.h"
#include "results/AutoMeshText.h"

namespace korvi {
namespace {

constexpr float kTempOffset = 5.0f;  // mm per °C
constexpr float kFlowOffset = 2.0f;  // mm per W/(m*m)
constexpr int kTextLineStep = 17;    // between the lines of a curve's texts, pixels
constexpr int kTextCharWidth = 7;    // at most, of the window's font, pixels
constexpr int kTempTextsMargin = 126;  // left of a left side, pixels
constexpr int kFlowTextsMargin = 182;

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

/// Where line k of the n lines that follow the three texts starts: under them; beside a top
/// side, where below lies the rectangle, above them, the first (the mesh of the three texts)
/// next to them and the others in their order above it.
Pixel FollowingLine(const TextPlaces& at, int side, int k, int n) {
    if (side == Top) return {at.Line[2].X, at.Line[0].Y - kTextLineStep * (k == 0 ? 1 : n - k + 1)};
    return {at.Line[2].X, at.Line[2].Y + kTextLineStep * (k + 1)};
}

/// The top of the n lines that follow the three texts.
int FollowingTop(const TextPlaces& at, int side, int n) {
    return side == Top ? at.Line[0].Y - kTextLineStep * n : at.Line[2].Y + kTextLineStep;
}

void WriteTexts(Canvas& dc, const TextPlaces& at, int side, const std::string (&texts)[3],
                const std::vector<std::string>& following) {
    for (int k = 0; k < 3; ++k) dc.TextOut(at.Line[k].X, at.Line[k].Y, texts[k]);
    const int n = static_cast<int>(following.size());
    for (int k = 0; k < n; ++k) {
        const Pixel p = FollowingLine(at, side, k, n);
        dc.TextOut(p.X, p.Y, following[static_cast<std::size_t>(k)]);
    }
}

/// A side's figures on the calculation mesh, in the order of the curve's texts.
std::optional<std::string> CalculationMeshSideText(CurveKind kind, const Rect& table, const CalculationMeshFigures& f,
                                                   int record, int side) {
    const auto e = static_cast<std::size_t>(4 * record + side);
    if (e >= f.Sides.size() || !f.Sides[e].Present) return std::nullopt;
    const MeshSideFigures& s = f.Sides[e];
    if (kind == CurveKind::BoundaryTemp) {
        return Format("  mean %.2f C, highest %.2f C, lowest %.2f C", s.MeanTemp, s.MaxTemp, s.MinTemp);
    }
    // The share is of the third-kind sides' flows of the same direction, as on the user's mesh.
    double total = 0;
    for (int k = 0; k < TableRecords(table); ++k) {
        if (!table.IsLive(k)) continue;
        for (int t = Left; t <= Top; ++t) {
            const MeshSideFigures& other = f.Sides[static_cast<std::size_t>(4 * k + t)];
            if (table.Item(k).Kind[t] == ThirdKind && other.Present && (other.HeatFlow > 0) == (s.HeatFlow > 0))
                total += other.HeatFlow;
        }
    }
    const double density = s.Length > 0 ? s.HeatFlow / (s.Length * 0.001) : 0.0;
    const double share = total == 0 ? 0.0 : s.HeatFlow * 100 / total;
    return Format("  flux density %.2f W/(m*m), heat flow %.3f W, share %.1f %% of %.3f W", density, s.HeatFlow,
                  share, total);
}

bool CurveHasTexts(CurveKind kind, const TempField& ws, int record, int side) {
    return CurveSide(ws, record, side, kind == CurveKind::BoundaryTemp ? NotInternal : IsThirdKind).has_value();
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

std::vector<std::string> CurveMeshTexts(CurveKind kind, const TempField& ws, const AutoMeshResult* automatic,
                                        int record, int side) {
    if (!CurveHasTexts(kind, ws, record, side)) return {};
    std::vector<std::string> lines = {UserMeshBrief(ws)};
    if (!automatic || !automatic->Solved()) return lines;
    std::vector<std::string> mesh = CalculationMeshBrief(*automatic);
    lines.push_back(mesh.front());
    if (auto figures = CalculationMeshSideText(kind, ws.Rects, automatic->Figures, record, side))
        lines.push_back(std::move(*figures));
    lines.insert(lines.end(), mesh.begin() + 1, mesh.end());
    return lines;
}

std::optional<PixelRect> CurveMeshBox(CurveKind kind, const TempField& ws, const AutoMeshResult* automatic,
                                      const ViewGeometry& view, int record, int side) {
    const std::vector<std::string> lines = CurveMeshTexts(kind, ws, automatic, record, side);
    if (lines.empty()) return std::nullopt;
    const TextPlaces at = TextPlacesFor(ws.Rects.Item(record), side, view,
                                        kind == CurveKind::BoundaryTemp ? kTempTextsMargin : kFlowTextsMargin);
    const int n = static_cast<int>(lines.size());
    std::size_t widest = 0;
    for (const std::string& line : lines) widest = std::max(widest, line.size());
    const int left = at.Line[2].X, top = FollowingTop(at, side, n);
    return PixelRect{left, top, left + kTextCharWidth * static_cast<int>(widest), top + kTextLineStep * n};
}

void DrawBoundaryTempCurve(const TempField& ws, Canvas& dc, const ViewGeometry& view, int record, int side,
                           int withTexts, const AutoMeshResult* automatic) {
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
    WriteTexts(dc, TextPlacesFor(ws.Rects.Item(record), side, view, kTempTextsMargin), side, texts,
               CurveMeshTexts(CurveKind::BoundaryTemp, ws, automatic, record, side));
}

void DrawHeatFlowCurve(const TempField& ws, Canvas& dc, const ViewGeometry& view, int record, int side,
                       int withTexts, const AutoMeshResult* automatic) {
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
    WriteTexts(dc, TextPlacesFor(r, side, view, kFlowTextsMargin), side, texts,
               CurveMeshTexts(CurveKind::HeatFlow, ws, automatic, record, side));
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
        for (int side = Left; side <= Top; ++side) DrawHeatFlowCurve(ws, dc, view, k, side, 0, nullptr);
    }
}

}  // namespace korvi
