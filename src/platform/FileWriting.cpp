// Replacing a whole file with POSIX calls: follow the links, check the target, write a
// temporary file beside it, sync, rename.

#include "platform/FileWriting.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>

#include "platform/FileKind.h"
#include "platform/Format.h"

namespace korvi {
namespace {

/// Links followed before giving up, as the system does for a path.
constexpr int kMaxLinks = 40;

std::string Reason(int error) { return std::strerror(error); }

/// The folder part of a path ("." for a bare name).
std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

/// The file the path names once every symbolic link on its last component is followed; it
/// need not exist (a link to a file not yet written names where that file goes). Returns the
/// problem, or an empty string.
std::string FollowLinks(const std::string& path, std::string& target) {
    target = path;
    for (int links = 0;; ++links) {
        struct stat info {};
        if (::lstat(target.c_str(), &info) != 0) {
            if (errno == ENOENT) return {};
            return Format("无法访问文件 %s：%s", target.c_str(), Reason(errno).c_str());
        }
        if (!S_ISLNK(info.st_mode)) return {};
        if (links == kMaxLinks) return Format("无法写入文件 %s：%s", path.c_str(), Reason(ELOOP).c_str());
        char buffer[PATH_MAX];
        const ssize_t length = ::readlink(target.c_str(), buffer, sizeof buffer);
        if (length < 0) return Format("无法读取符号链接 %s：%s", target.c_str(), Reason(errno).c_str());
        if (static_cast<std::size_t>(length) == sizeof buffer) {
            return Format("无法读取符号链接 %s：%s", target.c_str(), Reason(ENAMETOOLONG).c_str());
        }
        const std::string link(buffer, static_cast<std::size_t>(length));
        target = link.front() == '/' ? link : FolderOf(target) + "/" + link;
    }
}

/// Why an existing target may not be replaced, or an empty string when it may (or does not
/// exist). Root passes every permission test, so a file without any write bit counts as
/// read-only by its mode as well.
std::string CheckReplaceable(const std::string& target, struct stat& info, bool& exists) {
    exists = ::stat(target.c_str(), &info) == 0;
    if (!exists) {
        if (errno == ENOENT) return {};
        return Format("无法访问文件 %s：%s", target.c_str(), Reason(errno).c_str());
    }
    if (!S_ISREG(info.st_mode)) {
        return Format("不能写入 %s：它已存在，但不是普通文件，而是%s", target.c_str(), FileKindName(info.st_mode));
    }
    if (::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0) {
        return Format("不能写入文件 %s：%s", target.c_str(), Reason(errno).c_str());
    }
    if ((info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) {
        return Format("不能写入文件 %s：文件是只读的", target.c_str());
    }
    return {};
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

/// Creates a new file beside target under a name no other file has, saying what it is, and
/// returns its descriptor (−1 with errno set on failure) and its name.
int CreateTemporaryBeside(const std::string& target, std::string& tempPath) {
    static unsigned counter = 0;
    for (int attempt = 0; attempt < 100; ++attempt) {
        tempPath = Format("%s.korvi-unfinished-%ld-%u.tmp", target.c_str(), static_cast<long>(::getpid()), counter++);
        const int fd = ::open(tempPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    errno = EEXIST;
    return -1;
}

}  // namespace

std::string WriteFileReplacing(const std::string& path, std::span<const std::uint8_t> bytes) {
    std::string target;
    if (std::string problem = FollowLinks(path, target); !problem.empty()) return problem;
    struct stat old {};
    bool exists = false;
    if (std::string problem = CheckReplaceable(target, old, exists); !problem.empty()) return problem;

    std::string tempPath;
    const int fd = CreateTemporaryBeside(target, tempPath);
    if (fd < 0) return Format("无法在文件 %s 旁边建立临时文件：%s", target.c_str(), Reason(errno).c_str());

    int error = 0;
    if (exists && ::fchmod(fd, old.st_mode & 07777) != 0) error = errno;
    if (error == 0 && (!WriteAll(fd, bytes) || ::fsync(fd) != 0)) error = errno;
    if (::close(fd) != 0 && error == 0) error = errno;
    if (error != 0) {
        ::unlink(tempPath.c_str());
        return Format("写入文件 %s 失败：%s", target.c_str(), Reason(error).c_str());
    }
    if (::rename(tempPath.c_str(), target.c_str()) != 0) {
        error = errno;
        ::unlink(tempPath.c_str());
        return Format("无法用新写的文件替换 %s：%s", target.c_str(), Reason(error).c_str());
    }

    // Make the rename itself durable. The new file is in place by now, so a failure here is
    // not reported as a failed save.
    const int folder = ::open(FolderOf(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
    return {};
}

}  // namespace korvi
