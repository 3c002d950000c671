#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace korvi {

class Canvas;

/// A canvas encoded as a PNG picture (8-bit RGB) in memory, so that it can be written like any
/// other output file (WriteFileReplacing). Sets problem and returns no bytes when it cannot be
/// encoded.
std::vector<std::uint8_t> EncodePng(const Canvas& canvas, std::string& problem);

}  // namespace korvi
