/*
 * Logs each text call with its arguments, then fills the text's box in the canvas's pixels if a
 * cell size was given; the background is only logged.
 */
#include "platform/headless/RecordingTextRasterizer.h"

#include <algorithm>

#include "platform/Canvas.h"
#include "platform/Utf8Text.h"

namespace korvi {

void RecordingTextRasterizer::DrawText(Canvas& canvas, int x, int y, std::string_view utf8,
                                       Colour text, std::optional<Colour> background) {
    calls_.push_back({x, y, std::string(utf8), text, background});
    if (cellWidth_ <= 0 || cellHeight_ <= 0) return;

    // The box is in device pixels, so it is clipped here rather than through the canvas's
    // logical drawing calls.
    const long long left = std::max<long long>(x, 0);
    const long long top = std::max<long long>(y, 0);
    // With cells 7 wide, a count of 3 at x = -5 ends at 16, so columns 0 to 15 are filled.
    // Widening before the product keeps a long text from overflowing int.
    const long long right =
        std::min<long long>(x + static_cast<long long>(Utf8CharacterCount(utf8)) * cellWidth_, canvas.Width());
    const long long bottom = std::min<long long>(static_cast<long long>(y) + cellHeight_,
                                                 canvas.Height());
    for (long long py = top; py < bottom; ++py) {
        for (long long px = left; px < right; ++px) {
            canvas.Pixels()[static_cast<std::size_t>(py * canvas.Width() + px)] = text;
        }
    }
}

}  // namespace korvi
