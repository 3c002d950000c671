// Reading and writing whole files with POSIX calls: ReadWholeFile and WriteFileReplacing of
// ProjectFile.h.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "document/ProjectFile.h"
#include "platform/Format.h"

namespace korvi {
namespace {

std::string Reason() { return std::strerror(errno); }

/// The folder part of a path, for opening the folder to make a rename durable.
std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

/// Writes all bytes, resuming after partial writes and interruptions. False with errno set.
bool WriteAll(int fd, std::span<const std::uint8_t> bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t written = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<std::size_t>(written);
    }
    return true;
}

/// Creates a new file beside path under a name no other file has, and returns its descriptor
/// (−1 with errno set on failure) and its name.
int CreateTemporaryBeside(const std::string& path, std::string& tempPath) {
    static unsigned counter = 0;
    for (int attempt = 0; attempt < 100; ++attempt) {
        tempPath = Format("%s.%ld-%u.tmp", path.c_str(), static_cast<long>(::getpid()), counter++);
        const int fd = ::open(tempPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    errno = EEXIST;
    return -1;
}

}  // namespace

std::string ReadWholeFile(const std::string& path, std::vector<std::uint8_t>& bytes) {
    bytes.clear();
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return Format("无法打开文件 %s：%s", path.c_str(), Reason().c_str());
    struct stat info {};
    if (::fstat(fd, &info) == 0 && info.st_size > 0) bytes.reserve(static_cast<std::size_t>(info.st_size));
    std::uint8_t buffer[65536];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got == 0) break;
        if (got < 0) {
            if (errno == EINTR) continue;
            const std::string reason = Reason();
            ::close(fd);
            bytes.clear();
            return Format("读取文件 %s 失败：%s", path.c_str(), reason.c_str());
        }
        bytes.insert(bytes.end(), buffer, buffer + got);
    }
    ::close(fd);
    return {};
}

std::string WriteFileReplacing(const std::string& path, std::span<const std::uint8_t> bytes) {
    std::string tempPath;
    const int fd = CreateTemporaryBeside(path, tempPath);
    if (fd < 0) return Format("无法在文件 %s 旁边建立临时文件：%s", path.c_str(), Reason().c_str());

    // The new file keeps the permissions of the one it replaces.
    struct stat old {};
    if (::stat(path.c_str(), &old) == 0 && S_ISREG(old.st_mode)) ::fchmod(fd, old.st_mode & 07777);

    const bool written = WriteAll(fd, bytes) && ::fsync(fd) == 0;
    std::string reason = written ? std::string() : Reason();
    if (::close(fd) != 0 && written) reason = Reason();
    if (!reason.empty()) {
        ::unlink(tempPath.c_str());
        return Format("写入文件 %s 失败：%s", path.c_str(), reason.c_str());
    }
    if (::rename(tempPath.c_str(), path.c_str()) != 0) {
        reason = Reason();
        ::unlink(tempPath.c_str());
        return Format("无法用新写的文件替换 %s：%s", path.c_str(), reason.c_str());
    }

    // Make the rename itself durable. The new file is in place by now, so a failure here is
    // not reported as a failed save.
    const int folder = ::open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
    return {};
}

}  // namespace korvi
