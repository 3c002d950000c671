#pragma once

#include <string>
#include <string_view>

namespace korvi {

// Record fields and catalogue names hold code-page-936 (GBK) bytes, byte for byte as in the
// project file. These helpers convert at the user-interface edge; the program's own texts are
// UTF-8 throughout.

/// The text of a fixed-width field: its bytes up to the first NUL, or all width bytes.
std::string_view FieldBytes(const char* field, int width);

/// GBK bytes to UTF-8. A byte sequence that is not GBK becomes U+FFFD.
std::string GbkToUtf8(std::string_view gbk);

/// The UTF-8 text of a fixed-width GBK field.
std::string FieldToUtf8(const char* field, int width);

/// UTF-8 to GBK, keeping at most maxBytes bytes and never cutting a character in two.
/// A character GBK cannot hold becomes '?'; invalid UTF-8 bytes are dropped.
std::string Utf8ToGbk(std::string_view utf8, std::size_t maxBytes = std::string::npos);

/// GBK bytes cut to at most maxBytes without splitting a two-byte character.
std::string_view CutGbk(std::string_view gbk, std::size_t maxBytes);

/// Writes GBK bytes into a fixed-width field, cut at a character boundary so that a NUL
/// terminator fits, and zeroes the rest of the field.
void StoreField(char* field, int width, std::string_view gbk);

/// The Unicode code points of GBK bytes (U+FFFD for invalid sequences).
std::u32string GbkToCodePoints(std::string_view gbk);

}  // namespace korvi
