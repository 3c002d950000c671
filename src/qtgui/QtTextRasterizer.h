#pragma once

#include <QFont>
#include <thread>

#include "platform/TextRasterizer.h"

namespace korvi {

/// Draws text the way the program's labels are measured: a fixed grid of 7 pixels per column
/// and 16 pixels per line, one column for an ASCII character and two for any other (as wide as
/// its two GBK bytes). Each character is painted in its own cell with Qt, so the width of a text
/// never depends on the font's own metrics. Needs a QGuiApplication.
///
/// The font is looked up on a thread of its own from the start (the system's font configuration
/// is read then, some milliseconds), so that the caller can draw the rest of a picture meanwhile;
/// the first text drawn waits for it.
class QtTextRasterizer : public TextRasterizer {
public:
    static constexpr int kColumnWidth = 7;
    static constexpr int kLineHeight = 16;

    QtTextRasterizer();
    ~QtTextRasterizer() override;
    QtTextRasterizer(const QtTextRasterizer&) = delete;
    QtTextRasterizer& operator=(const QtTextRasterizer&) = delete;

    void DrawText(Canvas& canvas, int x, int y, std::string_view utf8, Colour text,
                  std::optional<Colour> background) override;

    /// Width in pixels that DrawText gives a text.
    static int TextWidth(std::string_view utf8);
    int Width(std::string_view utf8) const override { return TextWidth(utf8); }

private:
    QFont font_;
    std::thread lookup_;
};

}  // namespace korvi
