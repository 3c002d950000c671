#include "platform/headless/RecordingTextRasterizer.h"

#include <algorithm>

#include "platform/Canvas.h"

namespace korvi {

namespace {

/// The number of characters (code points) in UTF-8 text: every byte that does not continue
/// a sequence starts one.
long long CharacterCount(std::string_view utf8) {
    return std::count_if(utf8.begin(), utf8.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    });
}

}  // namespace

void RecordingTextRasterizer::DrawText(Canvas& canvas, int x, int y, std::string_view utf8,
                                       Colour text, std::optional<Colour> background) {
    calls_.push_back({x, y, std::string(utf8), text, background});
    if (cellWidth_ <= 0 || cellHeight_ <= 0) return;

    // The box is in device pixels, so it is clipped here rather than through the canvas's
    // logical drawing calls.
    const long long left = std::max<long long>(x, 0);
    const long long top = std::max<long long>(y, 0);
    const long long right =
        std::min<long long>(x + CharacterCount(utf8) * cellWidth_, canvas.Width());
    const long long bottom = std::min<long long>(static_cast<long long>(y) + cellHeight_,
                                                 canvas.Height());
    for (long long py = top; py < bottom; ++py) {
        for (long long px = left; px < right; ++px) {
            canvas.Pixels()[static_cast<std::size_t>(py * canvas.Width() + px)] = text;
        }
    }
}

}  // namespace korvi
