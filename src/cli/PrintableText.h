#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace korvi {

/// UTF-8 text made safe to print on a terminal: control characters (C0, DEL and C1) are
/// written as escapes (\n, \t, \x1b, \u009b) and bytes that are not UTF-8 as \xHH, so a name
/// cannot move the cursor or change the colours. Text longer than maxBytes is cut at a
/// character boundary and ends in "…" (the escapes count towards the length).
std::string PrintableText(std::string_view utf8, std::size_t maxBytes = std::string_view::npos);

/// A message of several lines made printable line by line: its line breaks stay, everything
/// else is escaped as PrintableText does.
std::string PrintableLines(std::string_view utf8);

/// How much of a JSON key a message quotes.
inline constexpr std::size_t kMaxQuotedKeyBytes = 64;

}  // namespace korvi
