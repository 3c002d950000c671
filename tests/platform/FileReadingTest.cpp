/*
 * Drives ReadWholeFile and ReadProjectFile against real files in a scratch folder that is made
 * anew for each test. Both return an empty string on success and a message otherwise, and put the
 * bytes into the vector they are given; ReadWholeFile also takes the largest size to accept. The
 * failure tests search the message for the path, the system's reason, the kind of file or its
 * size.
 */
#include "platform/FileReading.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "ScratchFolder.h"
#include "document/ProjectFile.h"

namespace korvi {
namespace {

namespace fs = std::filesystem;

class FileReading : public testing::ScratchFolder {};

TEST_F(FileReading, ReadsEveryByte) {
    const std::vector<std::uint8_t> bytes = Pattern(200001, 3);
    WritePlain(folder_ / "a.kvd", bytes);
    std::vector<std::uint8_t> read;
    // The limit passed is exactly the file's size, so this read also covers a file that just fits.
    EXPECT_EQ(ReadWholeFile((folder_ / "a.kvd").string(), read, bytes.size()), "");
    EXPECT_EQ(read, bytes);
}

TEST_F(FileReading, ReadsThroughALink) {
    WritePlain(folder_ / "a.kvd", Pattern(10, 3));
    fs::create_symlink("a.kvd", folder_ / "link");
    std::vector<std::uint8_t> read;
    EXPECT_EQ(ReadWholeFile((folder_ / "link").string(), read, 100), "");
    EXPECT_EQ(read, Pattern(10, 3));
}

TEST_F(FileReading, AMissingFileIsNamedAndLeavesNoBytes) {
    const std::string path = (folder_ / "missing.kvd").string();
    // Starts with bytes in it, so the check for an empty vector shows that a failed read clears
    // what was there before.
    std::vector<std::uint8_t> read = {1, 2, 3};
    const std::string message = ReadWholeFile(path, read, 100);
    EXPECT_NE(message.find(path), std::string::npos) << message;
    EXPECT_NE(message.find(std::strerror(ENOENT)), std::string::npos) << message;
    EXPECT_TRUE(read.empty());
}

TEST_F(FileReading, AFolderIsRefused) {
    std::vector<std::uint8_t> read = {1};
    const std::string message = ReadWholeFile(folder_.string(), read, 100);
    EXPECT_NE(message.find(folder_.string()), std::string::npos) << message;
    EXPECT_NE(message.find("不是普通文件，而是文件夹"), std::string::npos) << message;
    EXPECT_TRUE(read.empty());
}

// Opening a FIFO for reading waits for a writer; the reader must refuse it at once.
TEST_F(FileReading, AFifoIsRefusedWithoutWaiting) {
    const fs::path fifo = folder_ / "pipe.kvd";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    std::vector<std::uint8_t> read;
    const std::string message = ReadWholeFile(fifo.string(), read, 100);
    EXPECT_NE(message.find("命名管道（FIFO）"), std::string::npos) << message;
    EXPECT_EQ(fs::symlink_status(fifo).type(), fs::file_type::fifo);
}

// The limit is the length: a file of exactly that many bytes is read, one byte more is
// refused by its size, before reading (a sparse file of 3 GB is refused as fast).
TEST_F(FileReading, AFileLargerThanTheLimitIsRefusedUnread) {
    const fs::path path = folder_ / "big.kvd";
    WritePlain(path, {});
    // Growing the empty file with truncate leaves a hole that reads as zeros, so no data has to be
    // written first.
    ASSERT_EQ(::truncate(path.c_str(), kLargestProjectFileBytes), 0);
    std::vector<std::uint8_t> read;
    EXPECT_EQ(ReadProjectFile(path.string(), read), "");
    EXPECT_EQ(read.size(), kLargestProjectFileBytes);

    ASSERT_EQ(::truncate(path.c_str(), kLargestProjectFileBytes + 1), 0);
    // The vector still holds the full-size result of the read above, so finding it empty
    // afterwards shows that the refusal cleared it.
    std::string message = ReadProjectFile(path.string(), read);
    EXPECT_NE(message.find(std::to_string(kLargestProjectFileBytes + 1) + " 字节"), std::string::npos) << message;
    EXPECT_TRUE(read.empty());

    ASSERT_EQ(::truncate(path.c_str(), 3'000'000'000LL), 0);
    message = ReadProjectFile(path.string(), read);
    EXPECT_NE(message.find("3000000000 字节"), std::string::npos) << message;
    EXPECT_TRUE(read.empty());
}

}  // namespace
}  // namespace korvi
