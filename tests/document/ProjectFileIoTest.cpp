#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "document/ProjectFile.h"

namespace korvi {
namespace {

namespace fs = std::filesystem;

std::vector<std::uint8_t> Pattern(std::size_t size, unsigned seed) {
    std::vector<std::uint8_t> bytes(size);
    for (std::size_t k = 0; k < size; ++k) bytes[k] = static_cast<std::uint8_t>(k * 31u + seed);
    return bytes;
}

void WritePlain(const fs::path& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

std::vector<std::uint8_t> ReadPlain(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<fs::path> Entries(const fs::path& folder) {
    std::vector<fs::path> names;
    for (const auto& e : fs::directory_iterator(folder)) names.push_back(e.path().filename());
    return names;
}

/// Each test works in a folder of its own.
class WholeFileIo : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "korvi-io-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
    }
    void TearDown() override { fs::remove_all(folder_); }

    fs::path folder_;
};

TEST_F(WholeFileIo, ReadsEveryByte) {
    const std::vector<std::uint8_t> bytes = Pattern(200001, 3);
    WritePlain(folder_ / "a.kvd", bytes);
    std::vector<std::uint8_t> read;
    EXPECT_EQ(ReadWholeFile((folder_ / "a.kvd").string(), read), "");
    EXPECT_EQ(read, bytes);
}

TEST_F(WholeFileIo, ReadingAMissingFileNamesItAndLeavesNoBytes) {
    const std::string path = (folder_ / "missing.kvd").string();
    std::vector<std::uint8_t> read = {1, 2, 3};
    const std::string message = ReadWholeFile(path, read);
    EXPECT_NE(message.find(path), std::string::npos) << message;
    EXPECT_NE(message.find(std::strerror(ENOENT)), std::string::npos) << message;
    EXPECT_TRUE(read.empty());
}

TEST_F(WholeFileIo, ReadingAFolderFails) {
    std::vector<std::uint8_t> read;
    const std::string message = ReadWholeFile(folder_.string(), read);
    EXPECT_NE(message.find(folder_.string()), std::string::npos) << message;
    EXPECT_TRUE(read.empty());
}

TEST_F(WholeFileIo, WritesANewFile) {
    const std::vector<std::uint8_t> bytes = Pattern(70000, 1);
    const fs::path path = folder_ / "new.kvd";
    EXPECT_EQ(WriteFileReplacing(path.string(), bytes), "");
    EXPECT_EQ(ReadPlain(path), bytes);
    EXPECT_EQ(Entries(folder_), std::vector<fs::path>{"new.kvd"});
}

TEST_F(WholeFileIo, ReplacesAnOldFileKeepingItsPermissions) {
    const fs::path path = folder_ / "old.kvd";
    WritePlain(path, Pattern(90000, 1));
    ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
    const std::vector<std::uint8_t> bytes = Pattern(512554, 2);

    EXPECT_EQ(WriteFileReplacing(path.string(), bytes), "");

    EXPECT_EQ(ReadPlain(path), bytes);
    EXPECT_EQ(fs::status(path).permissions() & fs::perms::mask,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(Entries(folder_), std::vector<fs::path>{"old.kvd"});
}

TEST_F(WholeFileIo, WritingIntoAMissingFolderFailsAndNamesThePath) {
    const std::string path = (folder_ / "no-such-folder" / "a.kvd").string();
    const std::string message = WriteFileReplacing(path, Pattern(10, 1));
    EXPECT_NE(message.find(path), std::string::npos) << message;
    EXPECT_NE(message.find(std::strerror(ENOENT)), std::string::npos) << message;
    EXPECT_TRUE(Entries(folder_).empty());
}

TEST_F(WholeFileIo, AFolderInTheWayIsNotReplaced) {
    const fs::path target = folder_ / "taken.kvd";
    fs::create_directory(target);
    WritePlain(target / "inside", Pattern(5, 1));

    const std::string message = WriteFileReplacing(target.string(), Pattern(100, 2));

    EXPECT_NE(message.find(target.string()), std::string::npos) << message;
    EXPECT_TRUE(fs::is_directory(target));
    EXPECT_EQ(ReadPlain(target / "inside"), Pattern(5, 1));
    EXPECT_EQ(Entries(folder_), std::vector<fs::path>{"taken.kvd"});
}

// A write that fails half way (the file-size limit stands in for a full disk, which even
// root cannot write past) leaves the old file as it was and no temporary behind.
TEST_F(WholeFileIo, AFailedWriteKeepsTheOldFile) {
    const fs::path path = folder_ / "old.kvd";
    const std::vector<std::uint8_t> old = Pattern(3000, 1);
    WritePlain(path, old);

    rlimit saved{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    rlimit small = saved;
    small.rlim_cur = 4096;
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    const std::string message = WriteFileReplacing(path.string(), Pattern(100000, 2));
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);

    EXPECT_NE(message.find(path.string()), std::string::npos) << message;
    EXPECT_NE(message.find(std::strerror(EFBIG)), std::string::npos) << message;
    EXPECT_EQ(ReadPlain(path), old);
    EXPECT_EQ(Entries(folder_), std::vector<fs::path>{"old.kvd"});
}

}  // namespace
}  // namespace korvi
