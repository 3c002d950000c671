#pragma once

#include <string>

namespace korvi {

/// A message text built from a printf-style format (%d, %f, ...) and its values, as the
/// solver's message boxes show them.
std::string MessageText(const char* format, ...) __attribute__((format(printf, 1, 2)));

}  // namespace korvi
