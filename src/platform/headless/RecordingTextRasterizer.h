#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/TextRasterizer.h"

namespace korvi {

/// A TextRasterizer for tests: it records every call and, when given a cell size, paints each
/// text as a solid box in the text colour (cellWidth pixels per character, cellHeight high) so
/// that pixel tests can see where text went.
class RecordingTextRasterizer : public TextRasterizer {
public:
    /// One DrawText call: the device position, the text and its colours.
    struct Call {
        int x = 0;
        int y = 0;
        std::string text;
        Colour colour = kBlack;
        std::optional<Colour> background;
        bool operator==(const Call&) const = default;
    };

    RecordingTextRasterizer() = default;
    RecordingTextRasterizer(int cellWidth, int cellHeight)
        : cellWidth_(cellWidth), cellHeight_(cellHeight) {}

    void DrawText(Canvas& canvas, int x, int y, std::string_view utf8, Colour text,
                  std::optional<Colour> background) override;

    const std::vector<Call>& Calls() const { return calls_; }
    void ClearCalls() { calls_.clear(); }

private:
    int cellWidth_ = 0;
    int cellHeight_ = 0;
    std::vector<Call> calls_;
};

}  // namespace korvi
