#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace korvi {

/// Reads a whole input file of at most maxBytes bytes. Anything but a regular file (a folder,
/// a FIFO, a device node) is refused before it is opened for reading, and so is a file larger
/// than maxBytes, before a byte of it is read; a FIFO put in its place in between is opened
/// without waiting for a writer and refused as well. On failure bytes is left empty and the
/// message names the path and the reason (the system's, where it gave one).
std::string ReadWholeFile(const std::string& path, std::vector<std::uint8_t>& bytes, std::size_t maxBytes);

}  // namespace korvi
