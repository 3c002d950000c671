#pragma once

#include <optional>
#include <string_view>

#include "platform/Colour.h"

namespace korvi {

class Canvas;

/// Turns text into pixels on a canvas. The desktop program and korvi-cli paint glyphs with Qt;
/// unit tests use fakes that record the calls.
class TextRasterizer {
public:
    virtual ~TextRasterizer() = default;

    /// Paints utf8 with its top-left corner at the device pixel (x, y) in the text colour,
    /// over an opaque background of the given colour when one is given.
    virtual void DrawText(Canvas& canvas, int x, int y, std::string_view utf8, Colour text,
                          std::optional<Colour> background) = 0;

    /// The width in pixels DrawText gives a text; a rasteriser that paints nothing takes none.
    virtual int Width(std::string_view) const { return 0; }
};

}  // namespace korvi
