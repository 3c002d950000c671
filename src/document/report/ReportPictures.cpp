#include "document/report/ReportPictures.h"

#include <algorithm>
#include <cmath>

#include "model/RectDrawing.h"
#include "platform/Format.h"
#include "results/ResultLayers.h"
#include "solver/RecordPlace.h"

namespace korvi {
namespace {

// 760 pixels across the page's body give about 110 pixels per inch: the labels, drawn as on
// the screen, stay legible, and the hatch lines stay 2 mm apart.
constexpr int kPictureWidth = 760;
constexpr int kMaxBodyHeight = 600;

/// Space around the section inside a picture, in pixels.
struct Margins {
    int left, top, right, bottom;
};

constexpr Margins kSectionMargins{90, 20, 30, 80};
// The colour scale sits at x 10 .. 106 and y 90 .. 420 of the picture.
constexpr Margins kMapMargins{130, 24, 24, 24};
constexpr int kScaleAreaBottom = 430;

/// 1, 2 or 5 times a power of ten: the largest such value not above v.
float RoundDown125(float v) {
    const float power = std::pow(10.0f, std::floor(std::log10(v)));
    for (float m : {5.0f, 2.0f, 1.0f})
        if (m * power <= v) return m * power;
    return power;
}

/// The view that fits the section into the picture's body inside the margins, and the
/// picture's height.
ViewGeometry FittedView(const TempField& ws, const Margins& m, int minHeight, int& height) {
    const float w = std::max(ws.XMax - ws.XMin, 1.0f), h = std::max(ws.YMax - ws.YMin, 1.0f);
    const int bodyWidth = kPictureWidth - m.left - m.right;
    const float scale = std::max(w / static_cast<float>(bodyWidth), h / static_cast<float>(kMaxBodyHeight));
    height = std::max(minHeight, static_cast<int>(std::ceil(h / scale)) + m.top + m.bottom);
    ViewGeometry view;
    view.Scale = scale;
    view.ClientWidth = kPictureWidth;
    view.ClientHeight = height;
    view.ViewLeft = TruncToPixel(ws.XMin / scale) - m.left;
    view.ViewRight = view.ViewLeft + kPictureWidth;
    view.ViewTop = TruncToPixel(ws.YMax / scale) + m.top;
    view.ViewBottom = view.ViewTop - height;
    return view;
}

std::shared_ptr<Canvas> NewPicture(int height, TextRasterizer* text) {
    auto canvas = std::make_shared<Canvas>(kPictureWidth, height);
    canvas->SetTextRasterizer(text);
    return canvas;
}

void Line(Canvas& c, int x1, int y1, int x2, int y2) {
    c.MoveTo(x1, y1);
    c.LineTo(x2, y2);
    c.SetPixel(x2, y2, c.CurrentPen().colour);
}

/// The text centred on (x, y), over white so that it reads on a hatch.
void CentredLabel(Canvas& c, int x, int y, const std::string& label) {
    c.TextOut(x - c.TextWidth(label) / 2, y - 8, label);
}

void DrawRectangleNumbers(const TempField& ws, Canvas& c, const ViewGeometry& view) {
    for (int k = 0; k < TableRecords(ws.Rects); ++k) {
        if (!ws.Rects.IsLive(k)) continue;
        const RectItem& r = ws.Rects.Item(k);
        CentredLabel(c, NearestPixel(view.WorldToClientX((r.X1 + r.X2) / 2)),
                     NearestPixel(view.WorldToClientY((r.Y1 + r.Y2) / 2)), Format("%d", k));
    }
}

/// The overall width below the section and the overall height left of it, each a line with
/// end ticks and extension lines and its length in mm.
void DrawOverallDimensions(const TempField& ws, Canvas& c, const ViewGeometry& view) {
    const int l = NearestPixel(view.WorldToClientX(ws.XMin)), r = NearestPixel(view.WorldToClientX(ws.XMax));
    const int b = NearestPixel(view.WorldToClientY(ws.YMin)), t = NearestPixel(view.WorldToClientY(ws.YMax));
    const int below = b + 24, beside = l - 24;
    Line(c, l, b + 4, l, below + 6);
    Line(c, r, b + 4, r, below + 6);
    Line(c, l, below, r, below);
    Line(c, l - 4, below + 4, l + 4, below - 4);
    Line(c, r - 4, below + 4, r + 4, below - 4);
    CentredLabel(c, (l + r) / 2, below + 14, Format("%g", static_cast<double>(ws.XMax - ws.XMin)));
    Line(c, l - 4, t, beside - 6, t);
    Line(c, l - 4, b, beside - 6, b);
    Line(c, beside, t, beside, b);
    Line(c, beside - 4, t + 4, beside + 4, t - 4);
    Line(c, beside - 4, b + 4, beside + 4, b - 4);
    const std::string height = Format("%g", static_cast<double>(ws.YMax - ws.YMin));
    c.TextOut(beside - 8 - c.TextWidth(height), (t + b) / 2 - 8, height);
}

/// A bar of a round length in the picture's lower-right corner, half black and half white,
/// with "0" and its length in mm below.
void DrawScaleBar(const TempField& ws, Canvas& c, const ViewGeometry& view) {
    const float length = ScaleBarLength(std::max(ws.XMax - ws.XMin, ws.YMax - ws.YMin));
    const int pixels = std::max(2, NearestPixel(length / view.Scale));
    const std::string label = Format("%g mm", static_cast<double>(length));
    const int right = c.Width() - kSectionMargins.right - c.TextWidth(label) / 2, left = right - pixels;
    const int top = c.Height() - 30;
    c.SelectBrush(Brush::SolidColour(kBlack));
    c.Rectangle(left, top, left + pixels / 2 + 1, top + 7);
    c.SelectBrush(Brush::White());
    c.Rectangle(left + pixels / 2, top, right + 1, top + 7);
    c.TextOut(left - c.TextWidth("0") / 2, top + 9, "0");
    c.TextOut(right - c.TextWidth(label) / 2, top + 9, label);
}

}  // namespace

float ScaleBarLength(float extent) { return RoundDown125(std::max(extent, 0.003f) / 3.0f); }

std::vector<float> RoundIsotherms(float low, float high) {
    constexpr std::size_t kMostLevels = 10;
    std::vector<float> levels;
    if (!(high > low)) return levels;
    // Steps m · 10^e from the finest that can give ten levels upwards, until ten are enough.
    const int finest = static_cast<int>(std::floor(std::log10((static_cast<double>(high) - low) / kMostLevels)));
    for (int e = finest;; ++e) {
        for (int m : {1, 2, 5}) {
            // Levels k · m / 10^−e are formed in double and rounded once, so 0.3 is 0.3f.
            const double scale = std::pow(10.0, std::abs(e));
            const auto level = [&](long long k) {
                return static_cast<float>(e < 0 ? static_cast<double>(k * m) / scale : static_cast<double>(k * m) * scale);
            };
            const double step = e < 0 ? m / scale : m * scale;
            levels.clear();
            for (long long k = static_cast<long long>(std::floor(low / step)); level(k) < high; ++k)
                if (level(k) > low) levels.push_back(level(k) == 0 ? 0.0f : level(k));
            if (levels.size() <= kMostLevels) return levels;
        }
    }
}

std::shared_ptr<Canvas> DrawSectionPicture(const TempField& ws, TextRasterizer* text) {
    int height = 0;
    const ViewGeometry view = FittedView(ws, kSectionMargins, 0, height);
    std::shared_ptr<Canvas> c = NewPicture(height, text);
    DrawAllRectangles(ws.Rects, *c, view, DefaultMaterialColours(), 0);
    DrawRectangleNumbers(ws, *c, view);
    DrawOverallDimensions(ws, *c, view);
    DrawScaleBar(ws, *c, view);
    return c;
}

std::shared_ptr<Canvas> DrawTemperaturePicture(const TempField& ws, std::span<const float> isotherms,
                                               TextRasterizer* text) {
    int height = 0;
    const ViewGeometry view = FittedView(ws, kMapMargins, kScaleAreaBottom, height);
    std::shared_ptr<Canvas> c = NewPicture(height, text);
    DrawResultLayers(ws, *c, view,
                     {.colourMap = true, .isotherms = isotherms, .colourScale = true, .low = ws.ScaleLow,
                      .high = ws.ScaleHigh});
    return c;
}

}  // namespace korvi
