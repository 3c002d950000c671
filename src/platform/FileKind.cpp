/*
 * Tests the mode's file type bits one by one and returns a string literal, so callers free
 * nothing.
 */
#include "platform/FileKind.h"

#include <sys/stat.h>

namespace korvi {

const char* FileKindName(mode_t mode) {
    if (S_ISDIR(mode)) return "文件夹";
    if (S_ISFIFO(mode)) return "命名管道（FIFO）";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "设备";
    if (S_ISSOCK(mode)) return "套接字";
    if (S_ISLNK(mode)) return "符号链接";
    if (S_ISREG(mode)) return "普通文件";
    return "特殊文件";
}

}  // namespace korvi
