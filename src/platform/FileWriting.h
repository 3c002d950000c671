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
/// - the bytes go to ".korvi-tmp-PID-N" in the target's folder (a short name, so that it fits
///   beside any target name), are synced and renamed over the target, which keeps its
///   permission bits and, where the process may give them, its owner and group; the folder is
///   synced after;
/// - temporaries of that pattern (and of the older "NAME.korvi-unfinished-PID-N.tmp") left in
///   the folder by a process that no longer exists, and older than a minute, are removed
///   first: a write killed before its rename leaves one behind.
/// On any failure the target is left as it was, the temporary file is removed, and the
/// message names the path and gives the system's reason. Returns an empty string on success.
/// notice, when given, receives what was written but could not be kept (the replaced file's
/// owner or group), or an empty string.
std::string WriteFileReplacing(const std::string& path, std::span<const std::uint8_t> bytes,
                               std::string* notice = nullptr);

/// Whether two paths name the same existing file (after every link; hard links too).
bool SameExistingFile(const std::string& a, const std::string& b);

}  // namespace korvi
