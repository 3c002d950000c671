#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace korvi {

/// Writes a whole output file (project file, JSON, picture) so that a failure never harms what
/// was there before:
/// - a symbolic link is followed (to any depth) and the file it names is replaced, so the link
///   stays a link and its target gets the new contents;
/// - a target that exists and is not a regular file (a folder, a FIFO, a device node) is
///   refused, and so is one the user may not write: no write permission for the user, or no
///   write bit in its mode at all (which stops root too);
/// - the bytes go to "NAME.korvi-unfinished-PID-N.tmp" in the target's folder, are synced and
///   renamed over the target, which keeps its permission bits; the folder is synced after.
/// On any failure the target is left as it was, the temporary file is removed, and the
/// message names the path and gives the system's reason. Returns an empty string on success.
std::string WriteFileReplacing(const std::string& path, std::span<const std::uint8_t> bytes);

}  // namespace korvi
