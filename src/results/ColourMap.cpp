#include "results/ColourMap.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/Format.h"
#include "results/PointTemp.h"
#include "solver/RecordPlace.h"
#include "results/RecordSamples.h"

namespace korvi {
namespace {

constexpr int kLastColour = kPaletteColours - 1;

/// The palette entry of a temperature: trunc((T − low) · factor) limited to 0 .. 1199. With
/// low = high the factor is infinite and the map becomes two colours split at the bound (the
/// bound itself and below coldest); a temperature that is not a number takes the coldest.
int PaletteIndex(float t, float low, float factor) {
    const float v = (t - low) * factor;
    if (!(v > 0.0f)) return 0;
    if (v >= static_cast<float>(kLastColour)) return kLastColour;
    return static_cast<int>(v);
}

/// The logical x or y range a canvas can show, so that the scan never loops over pixels that
/// cannot be painted (a rectangle can be millions of pixels wide at a fine scale).
struct VisibleRange {
    long long first, last;
};

VisibleRange VisibleColumns(const Canvas& canvas) {
    return {-static_cast<long long>(canvas.ViewportOriginX()),
            static_cast<long long>(canvas.Width()) - canvas.ViewportOriginX() - 1};
}

VisibleRange VisibleRows(const Canvas& canvas) {
    return {-static_cast<long long>(canvas.ViewportOriginY()),
            static_cast<long long>(canvas.Height()) - canvas.ViewportOriginY() - 1};
}

/// A record's sample grid with the screen column of every sample column and the screen row of
/// every sample row, as the colour map and the isotherms scan it.
struct RasterGrid {
    int NX = 0, NY = 0;
    std::vector<int> X;    // NX + 2 screen columns, left to right
    std::vector<int> Y;    // NY + 2 screen rows, top to bottom
    std::vector<float> S;  // (NX + 2) × (NY + 2) samples, column-major

    float Sample(int a, int b) const {
        return S[static_cast<std::size_t>(a) * static_cast<std::size_t>(NY + 2) + static_cast<std::size_t>(b)];
    }
};

RasterGrid BuildRasterGrid(const TempField& ws, const RectItem& r, const RecordPlace& p, const ViewGeometry& view) {
    RasterGrid g;
    g.NX = p.NX();
    g.NY = p.NY();
    g.X.resize(static_cast<std::size_t>(g.NX + 2));
    g.Y.resize(static_cast<std::size_t>(g.NY + 2));
    for (int a = 0; a <= g.NX + 1; ++a) {
        const float x = a == 0 ? r.X1 : a == g.NX + 1 ? r.X2 : p.Xc0 + static_cast<float>(a - 1) * p.Dx;
        g.X[static_cast<std::size_t>(a)] = TruncToPixel(view.WorldToClientX(x));
    }
    for (int b = 0; b <= g.NY + 1; ++b) {
        const float y = b == 0 ? r.Y2 : b == g.NY + 1 ? r.Y1 : p.Yc0 - static_cast<float>(b - 1) * p.Dy;
        g.Y[static_cast<std::size_t>(b)] = TruncToPixel(view.WorldToClientY(y));
    }
    g.S.resize(g.X.size() * g.Y.size());
    for (int a = 0; a <= g.NX + 1; ++a) {
        for (int b = 0; b <= g.NY + 1; ++b) {
            g.S[static_cast<std::size_t>(a) * g.Y.size() + static_cast<std::size_t>(b)] =
                RecordSample(ws, p, a, b, GridCorners::FromLeftAndRight);
        }
    }
    return g;
}

/// The raster scan shared by the colour map and the isotherms, over every live record with a
/// place in the stored mesh: for every band and strip of its sample grid, every screen column x
/// between the strip's sample columns gets the values U on the band's upper and L on its lower
/// edge, and column(x, yTop, yBottom, U, L) walks the rows (see TemperatureAt).
template <class ColumnFn>
void RasterScan(const TempField& ws, const ViewGeometry& view, const Canvas& canvas, ColumnFn column) {
    const VisibleRange xs = VisibleColumns(canvas);
    const Rect& table = ws.Rects;
    for (int i = 0; i < TableRecords(table); ++i) {
        const std::optional<RecordPlace> place = FindRecordPlace(ws, i);
        if (!place) continue;  // deleted, or no place in the stored mesh
        const RasterGrid g = BuildRasterGrid(ws, table.Item(i), *place, view);
        for (int b = 0; b <= g.NY; ++b) {
            for (int a = 0; a <= g.NX; ++a) {
                const float H = g.Sample(a, b), K = g.Sample(a + 1, b);
                const float E = g.Sample(a, b + 1), B = g.Sample(a + 1, b + 1);
                const int xa = g.X[static_cast<std::size_t>(a)], xb = g.X[static_cast<std::size_t>(a + 1)];
                // Pixel spans in 64 bits: the edges of a huge rectangle lie near both ends of int.
                const long long w = static_cast<long long>(xb) - xa;
                const float lowerSlope = w != 0 ? (B - E) / static_cast<float>(w) : 0.0f;
                const float upperSlope = w != 0 ? (K - H) / static_cast<float>(w) : 0.0f;
                const long long first = std::max<long long>(xa, xs.first);
                const long long last = std::min<long long>(xb, xs.last);
                for (long long x = first; x <= last; ++x) {
                    const float offset = static_cast<float>(x - xa);
                    column(static_cast<int>(x), g.Y[static_cast<std::size_t>(b)], g.Y[static_cast<std::size_t>(b + 1)],
                           H + offset * upperSlope, E + offset * lowerSlope);
                }
            }
        }
    }
}

/// The temperature of the pixel in row y of a column whose band runs from yTop (value U) to
/// yBottom (value L).
float TemperatureAt(int y, int yTop, int yBottom, float U, float L) {
    const long long h = static_cast<long long>(yBottom) - yTop;
    const float slope = h != 0 ? (L - U) / static_cast<float>(h) : 0.0f;
    return U + static_cast<float>(static_cast<long long>(y) - yTop) * slope;
}

}  // namespace

namespace {

/// Every visible pixel the map covers, with the temperature the map shows there:
/// pixel(x, y, t) for each, column by column.
template <class PixelFn>
void ScanVisibleTemperatures(const TempField& workspace, const ViewGeometry& view, const Canvas& canvas, PixelFn pixel) {
    const VisibleRange ys = VisibleRows(canvas);
    RasterScan(workspace, view, canvas, [&](int x, int yTop, int yBottom, float U, float L) {
        const long long first = std::max<long long>(yTop, ys.first);
        const long long last = std::min<long long>(yBottom, ys.last);
        for (long long y = first; y <= last; ++y) {
            pixel(x, static_cast<int>(y), TemperatureAt(static_cast<int>(y), yTop, yBottom, U, L));
        }
    });
}

}  // namespace

namespace {

/// For every position of a visible range, the last of a record's sample strips (or bands) whose
/// span edges[k] .. edges[k + 1] holds it, or −1: RasterScan visits the spans in that order, so
/// the last one that holds a position is the one whose value stays there.
std::vector<int> LastSpans(const std::vector<int>& edges, VisibleRange visible) {
    std::vector<int> last(static_cast<std::size_t>(visible.last - visible.first + 1), -1);
    for (std::size_t k = 0; k + 1 < edges.size(); ++k) {
        const long long first = std::max<long long>(edges[k], visible.first);
        const long long end = std::min<long long>(edges[k + 1], visible.last);
        for (long long p = first; p <= end; ++p) last[static_cast<std::size_t>(p - visible.first)] = static_cast<int>(k);
    }
    return last;
}

}  // namespace

void DrawColourMap(const TempField& workspace, Canvas& canvas, const ViewGeometry& view, float low, float high) {
    // The pixels RasterScan would paint, each with the value it would leave there (the scan
    // visits a record's bands, then its strips, in order, and a later record paints over an
    // earlier one), found row by row: the canvas is written along its rows, the values of a
    // column are formed once per band and then stepped down it, as TemperatureAt does.
    const float factor = 1200.0f / (high - low);
    canvas.SetRasterOp(RasterOp::CopyPen);
    const VisibleRange xs = VisibleColumns(canvas), ys = VisibleRows(canvas);
    if (xs.first > xs.last || ys.first > ys.last) return;
    const auto columns = static_cast<std::size_t>(xs.last - xs.first + 1);
    std::vector<float> upper(columns), slope(columns);
    Colour* const pixels = canvas.Pixels().data();
    const auto width = static_cast<std::size_t>(canvas.Width());
    const Colour* const palette = workspace.Palette.data();
    const Rect& table = workspace.Rects;
    for (int i = 0; i < TableRecords(table); ++i) {
        const std::optional<RecordPlace> place = FindRecordPlace(workspace, i);
        if (!place) continue;  // deleted, or no place in the stored mesh
        const RasterGrid g = BuildRasterGrid(workspace, table.Item(i), *place, view);
        const std::vector<int> stripOf = LastSpans(g.X, xs), bandOf = LastSpans(g.Y, ys);
        // The visible columns the record paints at all.
        const auto painted = std::find_if(stripOf.begin(), stripOf.end(), [](int a) { return a >= 0; });
        if (painted == stripOf.end()) continue;
        const auto from = static_cast<std::size_t>(painted - stripOf.begin());
        const auto to = static_cast<std::size_t>(stripOf.rend() - std::find_if(stripOf.rbegin(), stripOf.rend(), [](int a) { return a >= 0; }));
        for (int b = 0; b <= g.NY; ++b) {
            const int yTop = g.Y[static_cast<std::size_t>(b)], yBottom = g.Y[static_cast<std::size_t>(b + 1)];
            const long long firstRow = std::max<long long>(yTop, ys.first), lastRow = std::min<long long>(yBottom, ys.last);
            if (firstRow > lastRow) continue;
            const long long h = static_cast<long long>(yBottom) - yTop;
            for (std::size_t c = from; c < to; ++c) {
                const int a = stripOf[c];
                if (a < 0) continue;
                const float H = g.Sample(a, b), K = g.Sample(a + 1, b);
                const float E = g.Sample(a, b + 1), B = g.Sample(a + 1, b + 1);
                const int xa = g.X[static_cast<std::size_t>(a)];
                const long long w = static_cast<long long>(g.X[static_cast<std::size_t>(a + 1)]) - xa;
                const float lowerSlope = w != 0 ? (B - E) / static_cast<float>(w) : 0.0f;
                const float upperSlope = w != 0 ? (K - H) / static_cast<float>(w) : 0.0f;
                const float offset = static_cast<float>(xs.first + static_cast<long long>(c) - xa);
                const float U = H + offset * upperSlope, L = E + offset * lowerSlope;
                upper[c] = U;
                slope[c] = h != 0 ? (L - U) / static_cast<float>(h) : 0.0f;
            }
            for (long long y = firstRow; y <= lastRow; ++y) {
                if (bandOf[static_cast<std::size_t>(y - ys.first)] != b) continue;
                const float down = static_cast<float>(y - yTop);
                Colour* row = pixels + static_cast<std::size_t>(y + canvas.ViewportOriginY()) * width +
                              static_cast<std::size_t>(xs.first + canvas.ViewportOriginX());
                for (std::size_t c = from; c < to; ++c) {
                    if (stripOf[c] < 0) continue;
                    row[c] = palette[static_cast<std::size_t>(PaletteIndex(upper[c] + down * slope[c], low, factor))];
                }
            }
        }
    }
}

void DrawColderHatch(const TempField& workspace, Canvas& canvas, const ViewGeometry& view, float level) {
    canvas.SetRasterOp(RasterOp::CopyPen);
    ScanVisibleTemperatures(workspace, view, canvas, [&](int x, int y, float t) {
        const bool onHatch = ((static_cast<long long>(x) + y) % kHatchSpacing + kHatchSpacing) % kHatchSpacing == 0;
        if (onHatch && t < level) canvas.SetPixel(x, y, kBlack);
    });
}

void DrawColourScale(const TempField& workspace, Canvas& canvas, float low, float high) {
    const auto colour = [&](int index) { return workspace.Palette[static_cast<std::size_t>(index)]; };
    for (int r = 0; r < 300; ++r) {
        for (int x = 10; x <= 30; ++x) canvas.SetPixel(x, 410 - r, colour(4 * r));
    }
    for (int x = 30; x <= 35; ++x) canvas.SetPixel(x, 410, colour(0));
    for (int k = 0; k < 12; ++k) {
        for (int x = 30; x <= 35; ++x) canvas.SetPixel(x, 386 - 25 * k, colour(96 + 100 * k));
    }
    const float step = (high - low) * (1.0f / 12.0f);
    for (int k = 0; k <= 12; ++k) {
        const float value = low + static_cast<float>(k) * step;
        const std::string label = Format("%5.1f C", static_cast<double>(value));
        canvas.TextOut(37, 398 - 25 * k, label);
        // The label's box reaches a blank past its text, so the last letter stands clear of
        // the map beside it instead of touching it.
        if (const int width = canvas.TextWidth(label); width > 0) canvas.TextOut(37 + width, 398 - 25 * k, " ");
    }
}

float DrawIsotherm(const TempField& workspace, Canvas& canvas, const ViewGeometry& view, int sx, int sy, float level) {
    if (level == kNoPointTemp) level = PointTemp(workspace, view, sx, sy);
    if (level == kNoPointTemp) return level;
    canvas.SetRasterOp(RasterOp::CopyPen);
    const VisibleRange ys = VisibleRows(canvas);
    const auto sign = [level](float t) { return t > level ? 1 : -1; };
    // The column the scan visited last. When the next one is its right neighbour in the same
    // band, a crossing between the two in a row is marked on this left pixel, so that a level
    // crossed along the rows (a field changing from left to right) draws its line too.
    struct ScannedColumn {
        int x, yTop, yBottom;
        float U, L;
    };
    std::optional<ScannedColumn> previous;
    RasterScan(workspace, view, canvas, [&](int x, int yTop, int yBottom, float U, float L) {
        const std::optional<ScannedColumn> left = previous;
        previous = ScannedColumn{x, yTop, yBottom, U, L};
        const bool besideLeft = left && left->x + 1 == x && left->yTop == yTop && left->yBottom == yBottom;
        const long long first = std::max<long long>(static_cast<long long>(yTop) + 1, ys.first);
        const long long last = std::min<long long>(yBottom, ys.last);
        if (first > last) return;
        // The sign carried down the column is that of the pixel above the first one visited.
        int s = first == static_cast<long long>(yTop) + 1 ? sign(U) : sign(TemperatureAt(static_cast<int>(first - 1), yTop, yBottom, U, L));
        for (long long y = first; y <= last; ++y) {
            const float t = TemperatureAt(static_cast<int>(y), yTop, yBottom, U, L);
            const int ts = sign(t);
            if (ts != s) {
                canvas.SetPixel(x, static_cast<int>(y), kRed);
                s = ts;
            } else if (std::fabs(t - level) < 0.05f) {
                canvas.SetPixel(x, static_cast<int>(y), kRed);
            }
            if (besideLeft && sign(TemperatureAt(static_cast<int>(y), yTop, yBottom, left->U, left->L)) != ts)
                canvas.SetPixel(left->x, static_cast<int>(y), kRed);
        }
    });
    return level;
}

}  // namespace korvi
