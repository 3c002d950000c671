/*
 * Draws rectangles, lines, pixels and text into a pixel buffer in memory, using the pen, brush,
 * colours and modes selected beforehand. The drawing calls add the viewport origin in 64 bits, so
 * a sum beyond the int range does not overflow, and shapes end in fills that clip to the raster.
 * Each select call returns the previous value, which a caller keeps to put back later. MoveTo and
 * LineTo share the current position and the dash phase, so consecutive LineTo calls carry on one
 * dash pattern. Text is passed to a rasterizer when one is set.
 */
#include "platform/Canvas.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <optional>
#include <utility>

#include "platform/TextRasterizer.h"

namespace korvi {

namespace {

// Line steps are found as (2·i·m + n) / (2·n), which for coordinates spanning the whole int
// range (and a viewport origin added) needs more than 64 bits.
__extension__ typedef __int128 Wide;

constexpr int kDashOn = 18;
constexpr int kDashPeriod = 24;  // 18 pixels on, 6 off

// The % operator keeps the sign of the dividend, so -3 % 8 is -3; adding the modulus gives 5 and
// lets a pattern repeat evenly across zero.
long long NonNegativeMod(long long value, long long modulus) {
    const long long r = value % modulus;
    return r < 0 ? r + modulus : r;
}

// The pattern is tied to device coordinates, not to the shape being filled, so the hatches of
// neighbouring rectangles line up. With y growing downwards, forward lines pass through (0,0),
// (1,1), (2,2) and backward lines through (7,0), (6,1), down to (0,7).
bool HatchSets(HatchStyle hatch, long long x, long long y) {
    const bool forward = NonNegativeMod(x - y, 8) == 0;
    const bool backward = NonNegativeMod(x + y, 8) == 7;
    switch (hatch) {
        case HatchStyle::ForwardDiagonal: return forward;
        case HatchStyle::BackwardDiagonal: return backward;
        case HatchStyle::DiagonalCross: return forward || backward;
    }
    return false;
}

/// Clips the inclusive device bounds l .. r by t .. b to a width × height raster; false when
/// nothing is left.
bool ClipToRaster(long long& l, long long& t, long long& r, long long& b, int width, int height) {
    l = std::max(l, 0LL);
    t = std::max(t, 0LL);
    r = std::min(r, static_cast<long long>(width) - 1);
    b = std::min(b, static_cast<long long>(height) - 1);
    // A raster of zero width or height makes r or b -1, so it also ends here with false.
    return l <= r && t <= b;
}

int ClampToInt(long long v) {
    return static_cast<int>(std::clamp<long long>(v, std::numeric_limits<int>::min(),
                                                  std::numeric_limits<int>::max()));
}

}  // namespace

// Negative sizes count as zero. The buffer is sized from width_ and height_, so these must be
// declared before pixels_ in the class.
Canvas::Canvas(int width, int height, Colour fill)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), fill),
      caps_{width_, height_} {}

Colour Canvas::Pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return kWhite;
    return pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
                   static_cast<std::size_t>(x)];
}

void Canvas::Clear(Colour fill) { std::fill(pixels_.begin(), pixels_.end(), fill); }

// Resets the drawing state only; the pixels stay as they are.
void Canvas::ResetState() {
    pen_ = Pen{};
    brush_ = Brush::White();
    rop_ = RasterOp::CopyPen;
    textColour_ = kBlack;
    backgroundColour_ = kWhite;
    backgroundMode_ = BackgroundMode::Opaque;
    originX_ = 0;
    originY_ = 0;
    currentX_ = 0;
    currentY_ = 0;
    dashPhase_ = 0;
}

void Canvas::SetViewportOrigin(int x, int y) {
    originX_ = x;
    originY_ = y;
}

Pen Canvas::SelectPen(const Pen& pen) { return std::exchange(pen_, pen); }
Brush Canvas::SelectBrush(const Brush& brush) { return std::exchange(brush_, brush); }
RasterOp Canvas::SetRasterOp(RasterOp op) { return std::exchange(rop_, op); }
Colour Canvas::SetTextColour(Colour c) { return std::exchange(textColour_, c); }
Colour Canvas::SetBackgroundColour(Colour c) { return std::exchange(backgroundColour_, c); }
BackgroundMode Canvas::SetBackgroundMode(BackgroundMode mode) {
    return std::exchange(backgroundMode_, mode);
}

// Under the White raster operation pens and brushes paint white whatever their colour. SetPixel
// does not pass through here and keeps the colour it is given.
Colour Canvas::DrawnColour(Colour c) const { return rop_ == RasterOp::White ? kWhite : c; }

// The bounds are inclusive and may lie partly or wholly off the raster; crossed bounds paint
// nothing.
void Canvas::FillDevice(long long l, long long t, long long r, long long b, Colour c) {
    if (!ClipToRaster(l, t, r, b, width_, height_)) return;
    for (long long y = t; y <= b; ++y) {
        const auto row = pixels_.begin() + y * width_;
        std::fill(row + l, row + r + 1, c);
    }
}

void Canvas::FillDeviceWithBrush(long long l, long long t, long long r, long long b) {
    switch (brush_.kind) {
        case BrushKind::Null: return;
        case BrushKind::Solid: FillDevice(l, t, r, b, DrawnColour(brush_.colour)); return;
        case BrushKind::Hatched: break;
    }
    const Colour line = DrawnColour(brush_.colour);
    const Colour gap = DrawnColour(backgroundColour_);
    const bool paintGaps = backgroundMode_ == BackgroundMode::Opaque;
    // Clipping comes before the loops, so a huge rectangle costs no more than the pixels of it
    // that are on the raster.
    if (!ClipToRaster(l, t, r, b, width_, height_)) return;
    for (long long y = t; y <= b; ++y) {
        for (long long x = l; x <= r; ++x) {
            Colour& pixel = pixels_[static_cast<std::size_t>(y * width_ + x)];
            if (HatchSets(brush_.hatch, x, y)) {
                pixel = line;
            } else if (paintGaps) {
                pixel = gap;
            }
        }
    }
}

void Canvas::Rectangle(int l, int t, int r, int b) {
    long long left = static_cast<long long>(l) + originX_;
    long long right = static_cast<long long>(r) + originX_;
    long long top = static_cast<long long>(t) + originY_;
    long long bottom = static_cast<long long>(b) + originY_;
    // The corners may come in either order, and the larger column and row are excluded:
    // Rectangle(2, 9, 6, 3) covers columns 2 to 5 and rows 3 to 8.
    if (left > right) std::swap(left, right);
    if (top > bottom) std::swap(top, bottom);
    if (left == right || top == bottom) return;

    // Inclusive device bounds of the rectangle's pixels.
    const long long lastX = right - 1;
    const long long lastY = bottom - 1;
    if (pen_.style == PenStyle::Null) {
        FillDeviceWithBrush(left, top, lastX, lastY);
        return;
    }
    // The interior leaves a one-pixel border for the outline. In a rectangle one or two pixels
    // wide or high these bounds cross, and only the outline is painted.
    FillDeviceWithBrush(left + 1, top + 1, lastX - 1, lastY - 1);
    const Colour outline = DrawnColour(pen_.colour);
    FillDevice(left, top, lastX, top, outline);
    FillDevice(left, lastY, lastX, lastY, outline);
    FillDevice(left, top, left, lastY, outline);
    FillDevice(lastX, top, lastX, lastY, outline);
}

void Canvas::MoveTo(int x, int y) {
    currentX_ = x;
    currentY_ = y;
    dashPhase_ = 0;
}

void Canvas::LineTo(int x, int y) {
    const long long x0 = static_cast<long long>(currentX_) + originX_;
    const long long y0 = static_cast<long long>(currentY_) + originY_;
    const long long dx = static_cast<long long>(x) - currentX_;
    const long long dy = static_cast<long long>(y) - currentY_;
    currentX_ = x;
    currentY_ = y;

    const bool xMajor = std::llabs(dx) >= std::llabs(dy);
    const long long n = std::max(std::llabs(dx), std::llabs(dy));  // pixels on the line
    // The phase and the position move on before the early return, so a null pen still advances
    // both. Starting at phase 20, a line of 10 pixels leaves phase 6 for the next one.
    const int startPhase = dashPhase_;
    dashPhase_ = static_cast<int>((startPhase + n) % kDashPeriod);
    if (n == 0 || pen_.style == PenStyle::Null) return;

    const long long major0 = xMajor ? x0 : y0;
    const long long minor0 = xMajor ? y0 : x0;
    const long long majorStep = (xMajor ? dx : dy) < 0 ? -1 : 1;
    const long long minorStep = (xMajor ? dy : dx) < 0 ? -1 : 1;
    const long long m = std::llabs(xMajor ? dy : dx);

    // A square of the pen's width spans -(w / 2) .. (w - 1) / 2 around each line pixel. Only
    // the steps whose major coordinate brings such a square onto the raster are visited.
    const int w = std::clamp(pen_.width, 1, kMaxPenWidth);
    const long long below = w / 2;
    const long long above = (w - 1) / 2;
    const long long majorSize = xMajor ? width_ : height_;
    const long long lowMajor = -above;                 // lowest major coordinate that reaches
    const long long highMajor = majorSize - 1 + below;  // highest one
    // Turns the range of major coordinates into a range of steps. On a raster 100 wide with a pen
    // of width 3, columns -1 to 100 matter, so a line going left from column 500 starts at step
    // 400.
    long long first = majorStep > 0 ? lowMajor - major0 : major0 - highMajor;
    long long last = majorStep > 0 ? highMajor - major0 : major0 - lowMajor;
    first = std::max(first, 0LL);
    // Step n would be the end point, which is left unpainted so that the next connected line can
    // begin there.
    last = std::min(last, n - 1);

    const Colour colour = DrawnColour(pen_.colour);
    const bool dashed = pen_.style == PenStyle::Dash;
    for (long long i = first; i <= last; ++i) {
        // The dash position counts from the start of the line, so skipping the steps off the
        // raster does not shift the dashes.
        if (dashed && (startPhase + i) % kDashPeriod >= kDashOn) continue;
        // For n = 4 and m = 1, steps 0 to 3 give offsets 0, 0, 1, 1: the exact half at step 2
        // already moves over.
        const long long offset = static_cast<long long>(
            (Wide{2} * i * m + n) / (Wide{2} * n));  // i·m/n rounded half away from the start
        const long long major = major0 + majorStep * i;
        const long long minor = minor0 + minorStep * offset;
        const long long px = xMajor ? major : minor;
        const long long py = xMajor ? minor : major;
        FillDevice(px - below, py - below, px + above, py + above, colour);
    }
}

void Canvas::SetPixel(int x, int y, Colour c) {
    const long long px = static_cast<long long>(x) + originX_;
    const long long py = static_cast<long long>(y) + originY_;
    FillDevice(px, py, px, py, c);
}

void Canvas::TextOut(int x, int y, std::string_view utf8) {
    if (rasterizer_ == nullptr) return;
    // Left empty in transparent mode, which tells the rasterizer that there is no background
    // colour.
    std::optional<Colour> background;
    if (backgroundMode_ == BackgroundMode::Opaque) background = backgroundColour_;
    rasterizer_->DrawText(*this, ClampToInt(static_cast<long long>(x) + originX_),
                          ClampToInt(static_cast<long long>(y) + originY_), utf8, textColour_,
                          background);
}

int Canvas::TextWidth(std::string_view utf8) const { return rasterizer_ == nullptr ? 0 : rasterizer_->Width(utf8); }

}  // namespace korvi
