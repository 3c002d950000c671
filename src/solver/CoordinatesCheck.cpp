#include "solver/CoordinatesCheck.h"

#include <algorithm>
#include <cmath>

#include "platform/Format.h"
#include "solver/Capacities.h"
#include "solver/CellSize.h"

namespace korvi {
namespace {

constexpr double kChainEndTolerance = 0.1;  // mm, right edge of the column chain
constexpr double kChainLinkTolerance = 0.01;  // mm, edge of the next rectangle in a chain
constexpr double kAlignTolerance = 0.01;      // mm, cell centre against a mesh line

constexpr const char* kNoRectangle = "没有可以计算的矩形（剖面中还没有矩形）！";
constexpr const char* kNoLiveRectangle = "没有可以计算的矩形（所有矩形都已删除）！";
constexpr const char* kBadRectangle = "第 %d 个矩形的尺寸或网格数无效 ！";
constexpr const char* kXAlignment = "第 %d 个矩形的网格与别的网格在 X 方向上没对齐 %f";
constexpr const char* kYAlignment = "第 %d 个矩形的网格与别的网格在 Y 方向上没对齐 %f";

bool Near(float a, float b, double tolerance) {
    return std::fabs(static_cast<double>(a) - static_cast<double>(b)) < tolerance;
}

/// Cell centres of one direction of a rectangle: centre k = k·step + first.
struct Centres {
    float first, step;
    int count;
    float At(int k) const { return static_cast<float>(k) * step + first; }
};

Centres ColumnCentres(const RectItem& r) {
    const float dx = CellSizeOf(r).Dx;
    return {r.X1 + 0.5f * dx, dx, r.NX};
}
/// From the top down, as the row chain appends them.
Centres RowCentresDown(const RectItem& r) {
    const float dy = -CellSizeOf(r).Dy;
    return {r.Y2 + 0.5f * dy, dy, r.NY};
}
/// From the bottom up, as the alignment test walks them.
Centres RowCentresUp(const RectItem& r) {
    const float dy = CellSizeOf(r).Dy;
    return {r.Y1 + 0.5f * dy, dy, r.NY};
}

bool OnSomeLine(float v, const float* lines, int count) {
    for (int i = 0; i < count; ++i) {
        if (Near(v, lines[i], kAlignTolerance)) return true;
    }
    return false;
}

/// Finds the first cell centre of c that lies on no mesh line.
bool FindOffLineCentre(const Centres& c, const float* lines, int count, float& centre) {
    for (int k = 0; k < c.count; ++k) {
        centre = c.At(k);
        if (!OnSomeLine(centre, lines, count)) return true;
    }
    return false;
}

/// Finds the first mesh line strictly between lo and hi that is no cell centre of c.
bool FindForeignLine(const Centres& c, float lo, float hi, const float* lines, int count, float& line) {
    for (int i = 0; i < count; ++i) {
        line = lines[i];
        if (!(lo < line && line < hi)) continue;
        const double k = std::round((static_cast<double>(line) - c.first) / c.step);
        const int nearest = static_cast<int>(std::clamp(k, 0.0, static_cast<double>(c.count - 1)));
        if (!Near(line, c.At(nearest), kAlignTolerance)) return true;
    }
    return false;
}

bool Valid(const RectItem& r) { return r.NX >= 1 && r.NY >= 1 && r.X1 < r.X2 && r.Y1 < r.Y2; }

/// Extremes of the live rectangles; the first record in table order wins a tie. Returns
/// false when there is no live rectangle.
bool FindExtremes(TempField& ws, int& noXMin, int& noYMax) {
    const Rect& table = ws.Rects;
    noXMin = noYMax = -1;
    for (int i = 0; i < table.Count; ++i) {
        if (!table.IsLive(i)) continue;
        const RectItem& r = table.Item(i);
        if (noXMin < 0) {
            ws.XMin = r.X1;
            ws.XMax = r.X2;
            ws.YMin = r.Y1;
            ws.YMax = r.Y2;
            noXMin = noYMax = i;
            continue;
        }
        if (r.X1 < ws.XMin) {
            ws.XMin = r.X1;
            noXMin = i;
        }
        if (r.Y2 > ws.YMax) {
            ws.YMax = r.Y2;
            noYMax = i;
        }
        ws.XMax = std::max(ws.XMax, r.X2);
        ws.YMin = std::min(ws.YMin, r.Y1);
    }
    return noXMin >= 0;
}

/// The first live rectangle whose edge (picked by `edge`) lies within the link tolerance of v.
template <typename Edge>
int NextInChain(const Rect& table, float v, Edge edge) {
    for (int i = 0; i < table.Count; ++i) {
        if (table.IsLive(i) && Near(edge(table.Item(i)), v, kChainLinkTolerance)) return i;
    }
    return -1;
}

bool BuildColumns(TempField& ws, UiServices& ui, int current) {
    ws.COLUMS = 0;
    for (;;) {
        const RectItem& r = ws.Rects.Item(current);
        if (r.NX > kMaxColumns - ws.COLUMS) {
            ui.MessageBox("数组 XX[] 越界 COLUMS > 500 !");
            return false;
        }
        const Centres c = ColumnCentres(r);
        for (int k = 0; k < c.count; ++k) ws.XX[static_cast<std::size_t>(ws.COLUMS + k)] = c.At(k);
        ws.COLUMS += c.count;
        const float w = r.X2;
        if (std::fabs(static_cast<double>(ws.XMax) - w) <= kChainEndTolerance) return true;
        current = NextInChain(ws.Rects, w, [](const RectItem& n) { return n.X1; });
        if (current < 0) {
            ui.MessageBox(Format("矩形在 X 方向上的排列不连续 ! %f  %f", w, ws.XMax));
            return false;
        }
    }
}

bool BuildRows(TempField& ws, UiServices& ui, int current) {
    ws.ROWS = 0;
    for (;;) {
        const RectItem& r = ws.Rects.Item(current);
        if (r.NY > kMaxRows - ws.ROWS) {
            ui.MessageBox("数组 YY[] 越界 ROWS > 500 !");
            return false;
        }
        const Centres c = RowCentresDown(r);
        for (int k = 0; k < c.count; ++k) ws.YY[static_cast<std::size_t>(ws.ROWS + k)] = c.At(k);
        ws.ROWS += c.count;
        const float b = r.Y1;
        if (b <= ws.YMin) return true;
        current = NextInChain(ws.Rects, b, [](const RectItem& n) { return n.Y2; });
        if (current < 0) {
            ui.MessageBox(Format("矩形在 Y 方向上的排列不连续 ! %f  %f", b, ws.YMax));
            return false;
        }
    }
}

/// Every cell centre of every live rectangle on a mesh line.
bool CentresAligned(const TempField& ws, UiServices& ui) {
    const Rect& table = ws.Rects;
    for (int t = 0; t < table.Count; ++t) {
        if (!table.IsLive(t)) continue;
        const RectItem& r = table.Item(t);
        float centre = 0;
        if (FindOffLineCentre(ColumnCentres(r), ws.XX.data(), ws.COLUMS, centre)) {
            ui.MessageBox(Format(kXAlignment, t, centre));
            return false;
        }
        if (FindOffLineCentre(RowCentresUp(r), ws.YY.data(), ws.ROWS, centre)) {
            ui.MessageBox(Format(kYAlignment, t, centre));
            return false;
        }
    }
    return true;
}

/// No mesh line crossing a live rectangle other than its own cell centres: otherwise its
/// columns or rows would not be consecutive mesh lines.
bool NoForeignLines(const TempField& ws, UiServices& ui) {
    const Rect& table = ws.Rects;
    for (int t = 0; t < table.Count; ++t) {
        if (!table.IsLive(t)) continue;
        const RectItem& r = table.Item(t);
        float line = 0;
        if (FindForeignLine(ColumnCentres(r), r.X1, r.X2, ws.XX.data(), ws.COLUMS, line)) {
            ui.MessageBox(Format(kXAlignment, t, line));
            return false;
        }
        if (FindForeignLine(RowCentresUp(r), r.Y1, r.Y2, ws.YY.data(), ws.ROWS, line)) {
            ui.MessageBox(Format(kYAlignment, t, line));
            return false;
        }
    }
    return true;
}

}  // namespace

int CoordinatesCheck(TempField& ws, UiServices& ui) {
    const Rect& table = ws.Rects;
    for (int i = 0; i < table.Count; ++i) {
        if (table.IsLive(i) && !Valid(table.Item(i))) {
            ui.MessageBox(Format(kBadRectangle, i));
            return 0;
        }
    }
    int noXMin = -1, noYMax = -1;
    if (!FindExtremes(ws, noXMin, noYMax)) {
        ui.MessageBox(ws.Rects.Count == 0 ? kNoRectangle : kNoLiveRectangle);
        return 0;
    }
    if (!BuildColumns(ws, ui, noXMin) || !BuildRows(ws, ui, noYMax)) return 0;
    if (!CentresAligned(ws, ui) || !NoForeignLines(ws, ui)) return 0;
    return 1;
}

}  // namespace korvi
