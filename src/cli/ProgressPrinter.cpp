/*
 * Prints each drawn text as a line of its own, ignoring canvas, position and colours, and skips
 * blank texts and immediate repeats.
 */
#include "cli/ProgressPrinter.h"

namespace korvi {
namespace {

/// The text without the blanks the window texts are padded with, ASCII and ideographic.
std::string_view Trimmed(std::string_view s) {
    constexpr std::string_view kIdeographicSpace = "\u3000";
    // Repeats until a pass removes nothing, because the two kinds of blank can alternate at either
    // end.
    for (bool changed = true; changed;) {
        changed = false;
        if (s.starts_with(' ')) s.remove_prefix(1), changed = true;
        if (s.ends_with(' ')) s.remove_suffix(1), changed = true;
        if (s.starts_with(kIdeographicSpace)) s.remove_prefix(kIdeographicSpace.size()), changed = true;
        if (s.ends_with(kIdeographicSpace)) s.remove_suffix(kIdeographicSpace.size()), changed = true;
    }
    return s;
}

}  // namespace

void ProgressPrinter::DrawText(Canvas&, int, int, std::string_view utf8, Colour, std::optional<Colour>) {
    const std::string_view line = Trimmed(utf8);
    if (line.empty() || line == last_) return;
    // Copied into a string, since line only views the caller's text.
    last_ = line;
    out_ << line << '\n' << std::flush;
}

}  // namespace korvi
