#pragma once

#include <sys/types.h>

namespace korvi {

/// What kind of file a stat mode describes, in the words of messages that refuse anything
/// but a regular file: "文件夹", "命名管道（FIFO）", "设备", "套接字", "符号链接", "普通文件".
const char* FileKindName(mode_t mode);

}  // namespace korvi
