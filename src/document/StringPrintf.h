#pragma once

#include <string>

namespace korvi {

/// printf-style formatting into a string, for messages with numbers in them.
std::string StringPrintf(const char* format, ...) __attribute__((format(printf, 1, 2)));

}  // namespace korvi
