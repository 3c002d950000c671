// Reading a whole input file with POSIX calls, refusing what is not a regular file of a
// bounded size before reading any of it.

#include "platform/FileReading.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/FileKind.h"
#include "platform/Format.h"

namespace korvi {
namespace {

std::string Reason(int error) { return std::strerror(error); }

/// Why a file of this kind and size is not read, or an empty string.
std::string CheckReadable(const std::string& path, const struct stat& info, std::size_t maxBytes) {
    if (!S_ISREG(info.st_mode)) {
        return Format("不能读取 %s：它不是普通文件，而是%s", path.c_str(), FileKindName(info.st_mode));
    }
    if (static_cast<unsigned long long>(info.st_size) > maxBytes) {
        return Format("不能读取文件 %s：它有 %lld 字节，超过了允许的 %zu 字节", path.c_str(),
                      static_cast<long long>(info.st_size), maxBytes);
    }
    return {};
}

}  // namespace

std::string ReadWholeFile(const std::string& path, std::vector<std::uint8_t>& bytes, std::size_t maxBytes) {
    bytes.clear();
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) return Format("无法打开文件 %s：%s", path.c_str(), Reason(errno).c_str());
    if (std::string problem = CheckReadable(path, info, maxBytes); !problem.empty()) return problem;

    // Without a writer a FIFO would hold a blocking open; one swapped in after the check above
    // opens at once and is refused by the second check.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return Format("无法打开文件 %s：%s", path.c_str(), Reason(errno).c_str());
    std::string problem;
    if (::fstat(fd, &info) != 0) {
        problem = Format("无法打开文件 %s：%s", path.c_str(), Reason(errno).c_str());
    } else {
        problem = CheckReadable(path, info, maxBytes);
    }
    if (problem.empty()) bytes.reserve(static_cast<std::size_t>(info.st_size));
    std::uint8_t buffer[65536];
    while (problem.empty()) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got == 0) break;
        if (got < 0) {
            if (errno == EINTR) continue;
            problem = Format("读取文件 %s 失败：%s", path.c_str(), Reason(errno).c_str());
        } else if (static_cast<std::size_t>(got) > maxBytes - bytes.size()) {
            problem = Format("不能读取文件 %s：它在读取时增长，超过了允许的 %zu 字节", path.c_str(), maxBytes);
        } else {
            bytes.insert(bytes.end(), buffer, buffer + got);
        }
    }
    ::close(fd);
    if (!problem.empty()) bytes.clear();
    return problem;
}

}  // namespace korvi
