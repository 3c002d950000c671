/*
 * Formats printf-style text in two passes: measure, then write.
 */
#include "platform/Format.h"

#include <cstdarg>
#include <cstdio>

namespace korvi {

std::string Format(const char* format, ...) {
    va_list args;
    va_start(args, format);
    va_list copy;
    va_copy(copy, args);
    const int length = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    std::string out;
    if (length > 0) {
        out.resize(static_cast<std::size_t>(length));
        // Without the + 1 for the terminating null, vsnprintf would cut off the last character.
        std::vsnprintf(out.data(), out.size() + 1, format, args);
    }
    va_end(args);
    return out;
}

}  // namespace korvi
