/*
 * Turns arbitrary bytes into text a terminal can show, one character at a time. SequenceLength
 * measures the sequence at a position, PrintableCharacter copies or escapes it, and PrintableText
 * joins the pieces up to a byte limit. PrintableLines applies this between line breaks, which it
 * puts back itself.
 */
#include "cli/PrintableText.h"

#include <cstdio>

namespace korvi {
namespace {

/// Length of the UTF-8 sequence starting at text[i] (1..4), or 0 when it is not one.
std::size_t SequenceLength(std::string_view text, std::size_t i) {
    // Leads 0x80 to 0xBF are continuation bytes, 0xC0 and 0xC1 could only start overlong forms,
    // and 0xF5 upwards would pass U+10FFFF, so all of these give 0.
    const auto lead = static_cast<unsigned char>(text[i]);
    const std::size_t length = lead < 0x80 ? 1 : lead >= 0xC2 && lead < 0xE0 ? 2 : lead >= 0xE0 && lead < 0xF0 ? 3
                               : lead >= 0xF0 && lead < 0xF5                   ? 4
                                                                               : 0;
    if (length == 0 || i + length > text.size()) return 0;
    for (std::size_t k = 1; k < length; ++k) {
        if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return 0;
    }
    return length;
}

std::string Escape(const char* format, unsigned value) {
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, format, value);
    return buffer;
}

/// The printable form of the character of the given length at text[i].
std::string PrintableCharacter(std::string_view text, std::size_t i, std::size_t length) {
    const auto lead = static_cast<unsigned char>(text[i]);
    if (length == 0) return Escape("\\x%02x", lead);
    if (length == 1) {
        switch (lead) {
            case '\n': return "\\n";
            case '\t': return "\\t";
            case '\r': return "\\r";
            // Doubled so that a backslash in the text cannot be mistaken for the start of an
            // escape.
            case '\\': return "\\\\";
            default: break;
        }
        if (lead < 0x20 || lead == 0x7F) return Escape("\\x%02x", lead);
    }
    if (length == 2 && lead == 0xC2 && static_cast<unsigned char>(text[i + 1]) < 0xA0) {
        return Escape("\\u%04x", static_cast<unsigned char>(text[i + 1]));  // C1 control
    }
    return std::string(text.substr(i, length));
}

}  // namespace

std::string PrintableText(std::string_view utf8, std::size_t maxBytes) {
    std::string out;
    for (std::size_t i = 0; i < utf8.size();) {
        const std::size_t length = SequenceLength(utf8, i);
        const std::string piece = PrintableCharacter(utf8, i, length);
        // The ellipsis is not counted: with maxBytes 4, "abcde" becomes "abcd…".
        if (out.size() + piece.size() > maxBytes) return out + "…";
        out += piece;
        // A bad byte advances by one, so reading resumes at the very next byte.
        i += length == 0 ? 1 : length;
    }
    return out;
}

std::string PrintableLines(std::string_view utf8) {
    std::string out;
    for (std::size_t start = 0;;) {
        const std::size_t end = utf8.find('\n', start);
        out += PrintableText(utf8.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) return out;
        out += '\n';
        // After a final line break start equals the size, which substr accepts, giving an empty
        // last line.
        start = end + 1;
    }
}

}  // namespace korvi
