/*
 * Turns calculation callbacks into trimmed output lines and passes each message that is not plain
 * information to ui_.
 */
#include "cli/SolveProgress.h"

#include "solver/ProgressLine.h"

namespace korvi {
namespace {

/// The text without the blanks the window texts are padded with, ASCII and ideographic.
std::string_view Trimmed(std::string_view s) {
    constexpr std::string_view kIdeographicSpace = "\u3000";
    // A pass takes at most one blank of each sort from each end and passes repeat until none is
    // found, since the two sorts may alternate: blank, ideographic, blank before a text needs two
    // passes and a third to stop.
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

void SolveProgress::TestMade(const TestReading& test) {
    for (const std::string& line : TestLines(test)) Print(line);
}

void SolveProgress::Message(MessageLevel level, std::string_view text) {
    if (level != MessageLevel::Information) ui_.MessageBox(text);
}

void SolveProgress::Print(std::string_view text) {
    const std::string_view line = Trimmed(text);
    // Flushed so that each line shows while the calculation runs.
    if (out_ && !line.empty()) *out_ << line << '\n' << std::flush;
}

}  // namespace korvi
