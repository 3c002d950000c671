// Replacing a whole file with POSIX calls: follow the links, check the target, write a
// temporary file beside it, sync, rename.

#include "platform/FileWriting.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <ctime>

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

/// The temporaries' names: a fixed prefix, the writing process and a counter.
constexpr const char* kTemporaryPrefix = ".korvi-tmp-";
/// How old a temporary of a process that is gone must be before it is removed, s: a process
/// id may be in use again by then, but a write in progress has long renamed its file.
constexpr time_t kStaleSeconds = 60;

/// The process id a temporary's name carries, or −1 when the name is not one of ours: the
/// current ".korvi-tmp-PID-N" and the former "NAME.korvi-unfinished-PID-N.tmp".
long TemporaryOwner(const std::string& name) {
    const auto digits = [](const std::string& s, std::size_t from, std::size_t to) {
        return to > from && s.find_first_not_of("0123456789", from) >= to;
    };
    std::size_t start = std::string::npos, end = std::string::npos;
    if (name.rfind(kTemporaryPrefix, 0) == 0) {
        start = std::strlen(kTemporaryPrefix);
        end = name.size();
    } else if (const std::size_t at = name.rfind(".korvi-unfinished-"); at != std::string::npos && name.ends_with(".tmp")) {
        start = at + std::strlen(".korvi-unfinished-");
        end = name.size() - 4;
    }
    if (start == std::string::npos) return -1;
    const std::size_t dash = name.find('-', start);
    if (dash == std::string::npos || dash >= end || !digits(name, start, dash) || !digits(name, dash + 1, end)) return -1;
    return std::strtol(name.c_str() + start, nullptr, 10);
}

/// Removes the temporaries in folder that a process left which no longer exists, once they
/// are older than kStaleSeconds. Nothing here is worth failing a write for.
void RemoveStaleTemporaries(const std::string& folder) {
    DIR* dir = ::opendir(folder.c_str());
    if (dir == nullptr) return;
    const time_t now = ::time(nullptr);
    while (const dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        const long pid = TemporaryOwner(name);
        if (pid <= 0 || pid == ::getpid()) continue;
        if (::kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH) continue;  // alive, or not ours to ask
        struct stat info {};
        if (::fstatat(::dirfd(dir), name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(info.st_mode)) continue;
        if (now - info.st_mtime < kStaleSeconds) continue;
        ::unlinkat(::dirfd(dir), name.c_str(), 0);
    }
    ::closedir(dir);
}

/// Gives the new file the replaced file's owner and group, as far as the process may: root
/// may give both, another user only a group of its own. Returns what could not be kept, or
/// an empty string.
std::string KeepOwnership(int fd, const struct stat& old, const std::string& target) {
    if (::fchown(fd, old.st_uid, old.st_gid) == 0) return {};
    const bool groupKept = ::fchown(fd, static_cast<uid_t>(-1), old.st_gid) == 0;
    struct stat now {};
    if (::fstat(fd, &now) != 0) return {};
    const bool ownerKept = now.st_uid == old.st_uid;
    if (ownerKept && (groupKept || now.st_gid == old.st_gid)) return {};
    return Format("文件 %s 已写入，但不能保留它原来的%s（用户 %ld，组 %ld），现在属于用户 %ld，组 %ld", target.c_str(),
                  !ownerKept && !groupKept ? "所有者和组" : !ownerKept ? "所有者" : "组", static_cast<long>(old.st_uid),
                  static_cast<long>(old.st_gid), static_cast<long>(now.st_uid), static_cast<long>(now.st_gid));
}

/// Creates a new file in the target's folder under a name no other file has and returns its
/// descriptor (−1 with errno set on failure) and its name.
int CreateTemporaryBeside(const std::string& target, std::string& tempPath) {
    static unsigned counter = 0;
    const std::string folder = FolderOf(target);
    for (int attempt = 0; attempt < 100; ++attempt) {
        tempPath = Format("%s/%s%ld-%u", folder.c_str(), kTemporaryPrefix, static_cast<long>(::getpid()), counter++);
        const int fd = ::open(tempPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    errno = EEXIST;
    return -1;
}

}  // namespace

std::string WriteFileReplacing(const std::string& path, std::span<const std::uint8_t> bytes, std::string* notice) {
    if (notice) notice->clear();
    std::string target;
    if (std::string problem = FollowLinks(path, target); !problem.empty()) return problem;
    struct stat old {};
    bool exists = false;
    if (std::string problem = CheckReplaceable(target, old, exists); !problem.empty()) return problem;

    RemoveStaleTemporaries(FolderOf(target));
    std::string tempPath;
    const int fd = CreateTemporaryBeside(target, tempPath);
    if (fd < 0) return Format("无法在文件 %s 旁边建立临时文件：%s", target.c_str(), Reason(errno).c_str());

    int error = 0;
    std::string ownership;
    if (exists) ownership = KeepOwnership(fd, old, target);
    // After the owner: a change of owner clears the set-user and set-group bits.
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
    if (notice) *notice = ownership;
    return {};
}

bool SameExistingFile(const std::string& a, const std::string& b) {
    struct stat first {}, second {};
    return ::stat(a.c_str(), &first) == 0 && ::stat(b.c_str(), &second) == 0 && first.st_dev == second.st_dev &&
           first.st_ino == second.st_ino;
}

}  // namespace korvi
