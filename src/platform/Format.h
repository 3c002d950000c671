#pragma once

#include <string>

namespace korvi {

/// printf-style formatting into a std::string, for the program's messages with %d and %f
/// placeholders.
std::string Format(const char* format, ...) __attribute__((format(printf, 1, 2)));

}  // namespace korvi
