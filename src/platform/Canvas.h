#pragma once

#include <string_view>
#include <vector>

#include "platform/Colour.h"
#include "platform/LargePages.h"

namespace korvi {

class TextRasterizer;

enum class PenStyle { Solid, Dash, Null };

struct Pen {
    PenStyle style = PenStyle::Solid;
    int width = 1;
    Colour colour = kBlack;
};

/// The hatch patterns of hatched brushes, on an 8 × 8 pixel cell anchored at device pixel (0, 0).
enum class HatchStyle {
    ForwardDiagonal,   // "\": top left to bottom right
    BackwardDiagonal,  // "/": bottom left to top right
    DiagonalCross,     // both
};

enum class BrushKind { Solid, Hatched, Null };

struct Brush {
    BrushKind kind = BrushKind::Solid;
    Colour colour = kWhite;
    HatchStyle hatch = HatchStyle::ForwardDiagonal;

    static Brush SolidColour(Colour c) { return {BrushKind::Solid, c, HatchStyle::ForwardDiagonal}; }
    static Brush Hatch(HatchStyle h, Colour c) { return {BrushKind::Hatched, c, h}; }
    static Brush White() { return SolidColour(kWhite); }
};

/// How pen and brush drawing combine with the pixels underneath.
enum class RasterOp {
    CopyPen,  // the pen's or brush's colour replaces the pixel
    White,    // every pixel the drawing touches becomes white
};

enum class BackgroundMode { Opaque, Transparent };

/// Device capabilities the program asks for (printing sizes its page by them).
struct DeviceCaps {
    int horzRes = 0;  // width of the drawing surface in pixels
    int vertRes = 0;  // height in pixels
};

/// A 32-bit RGB raster with the drawing rules of the program's pictures. Logical coordinates
/// become device pixels by adding the viewport origin; drawing outside the raster is clipped
/// silently, and any int coordinates are safe (the arithmetic is 64-bit and only the part of a
/// shape that can reach the raster is visited). The same canvas type backs the window surface,
/// a printed page and an exported picture.
///
/// Brushes: a solid brush paints its colour. A hatched brush paints its pattern pixels in its
/// colour and the gaps in the background colour when the background mode is opaque, leaving
/// them untouched when it is transparent. The 8 × 8 pattern is anchored at device pixel (0, 0):
/// forward diagonal sets (x − y) mod 8 = 0, backward diagonal (x + y) mod 8 = 7, diagonal
/// cross either.
///
/// Raster operations apply to pen and brush drawing only (Rectangle, LineTo): with White every
/// pixel the drawing would paint becomes white. SetPixel and TextOut ignore them.
class Canvas {
public:
    /// A width × height raster (negative sizes count as 0) filled with fill, in the state
    /// ResetState gives, reporting its own size as device capabilities.
    Canvas(int width, int height, Colour fill = kWhite);

    int Width() const { return width_; }
    int Height() const { return height_; }

    /// The colour of a device pixel; outside the raster, white.
    Colour Pixel(int x, int y) const;
    /// The pixels, row by row from the top; a large picture's on huge pages (LargePages).
    using PixelVector = std::vector<Colour, LargePageAllocator<Colour>>;
    const PixelVector& Pixels() const { return pixels_; }
    PixelVector& Pixels() { return pixels_; }

    /// Fills the whole raster, ignoring origin, pen and brush.
    void Clear(Colour fill = kWhite);

    /// Restores the drawing state of a fresh device context: black 1-pixel solid pen, white
    /// brush, copy-pen, black text on opaque white, viewport origin (0, 0), current point (0, 0).
    void ResetState();

    void SetViewportOrigin(int x, int y);
    int ViewportOriginX() const { return originX_; }
    int ViewportOriginY() const { return originY_; }

    /// Selects a pen or brush and returns the one selected before.
    Pen SelectPen(const Pen& pen);
    Brush SelectBrush(const Brush& brush);
    const Pen& CurrentPen() const { return pen_; }
    const Brush& CurrentBrush() const { return brush_; }

    /// Sets the raster operation and returns the previous one.
    RasterOp SetRasterOp(RasterOp op);
    RasterOp CurrentRasterOp() const { return rop_; }

    Colour SetTextColour(Colour c);
    Colour TextColour() const { return textColour_; }
    Colour SetBackgroundColour(Colour c);
    Colour BackgroundColour() const { return backgroundColour_; }
    BackgroundMode SetBackgroundMode(BackgroundMode mode);
    BackgroundMode CurrentBackgroundMode() const { return backgroundMode_; }

    /// Orders the corners first (either pair may come reversed), then outlines columns l and
    /// r − 1 (rows t .. b − 1) and rows t and b − 1 (columns l .. r − 1) in the pen's colour and
    /// fills the inside (l + 1 .. r − 2 by t + 1 .. b − 2) with the brush. The outline is one
    /// pixel wide whatever the pen's width and style; a null pen leaves it out and the brush
    /// then covers l .. r − 1 by t .. b − 1; a null brush fills nothing. An empty rectangle
    /// (l = r or t = b after ordering) draws nothing.
    void Rectangle(int l, int t, int r, int b);

    /// Moves the current point without drawing and starts a new dash pattern.
    void MoveTo(int x, int y);

    /// Draws a Bresenham line from the current point to (x, y) with the pen, without painting
    /// (x, y) itself, and makes (x, y) the current point. Along the major axis, step i of n
    /// lies i/n of the way on the minor axis, rounded half away from the start. A pen wider
    /// than 1 paints at each line pixel a width × width square spanning −(width / 2) ..
    /// (width − 1) / 2 in both axes (widths below 1 count as 1, above kMaxPenWidth as that).
    /// A dashed pen paints 18 pixels and skips 6, the pattern running on over consecutive
    /// LineTo calls until the next MoveTo. A null pen paints nothing.
    void LineTo(int x, int y);

    /// Sets the pixel at logical (x, y) to a colour, regardless of pen, brush and raster
    /// operation.
    void SetPixel(int x, int y, Colour c);

    /// Writes text (UTF-8) with its top-left corner at logical (x, y) through the text
    /// rasteriser, in the text colour, over the background colour when the background mode is
    /// opaque; the raster operation does not apply. Without a rasteriser nothing is drawn. A
    /// device position beyond the int range is handed on saturated.
    void TextOut(int x, int y, std::string_view utf8);
    /// The width in pixels TextOut gives a text (0 without a text rasteriser).
    int TextWidth(std::string_view utf8) const;

    void SetTextRasterizer(TextRasterizer* rasterizer) { rasterizer_ = rasterizer; }
    TextRasterizer* GetTextRasterizer() const { return rasterizer_; }

    DeviceCaps GetDeviceCaps() const { return caps_; }
    void SetDeviceCaps(const DeviceCaps& caps) { caps_ = caps; }

    /// The widest pen LineTo paints; wider pens are drawn this wide.
    static constexpr int kMaxPenWidth = 256;

private:
    /// The colour pen and brush drawing leaves for colour c under the raster operation.
    Colour DrawnColour(Colour c) const;
    /// Paints the device pixels l .. r by t .. b (inclusive, clipped) in colour c.
    void FillDevice(long long l, long long t, long long r, long long b, Colour c);
    /// Paints the device pixels l .. r by t .. b (inclusive, clipped) with the brush.
    void FillDeviceWithBrush(long long l, long long t, long long r, long long b);

    int width_;
    int height_;
    PixelVector pixels_;
    DeviceCaps caps_;
    TextRasterizer* rasterizer_ = nullptr;

    int originX_ = 0;
    int originY_ = 0;
    int currentX_ = 0;
    int currentY_ = 0;
    Pen pen_;
    Brush brush_ = Brush::White();
    RasterOp rop_ = RasterOp::CopyPen;
    Colour textColour_ = kBlack;
    Colour backgroundColour_ = kWhite;
    BackgroundMode backgroundMode_ = BackgroundMode::Opaque;
    int dashPhase_ = 0;  // position in the dash pattern, 0 .. 23
};

}  // namespace korvi
