#pragma once

#include <string>

namespace korvi {

class Canvas;

/// Writes a canvas as a PNG picture. Returns the reason on failure, empty on success.
std::string WritePng(const Canvas& canvas, const std::string& path);

}  // namespace korvi
