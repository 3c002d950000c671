/*
 * Exercises WriteFileReplacing on a real file system: new files, replaced files, links, obstacles
 * and a write that breaks off. The function returns an empty string on success and a message
 * otherwise, and can fill an optional notice when the write succeeded with a reservation. Besides
 * the written bytes, the tests compare the folder's listing, because a temporary left behind would
 * show up there as an extra name. A second fixture ages files to test the removal of stale
 * temporaries, and checks who owns a replaced file, which needs root.
 */
#include "platform/FileWriting.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <ctime>

#include "ScratchFolder.h"

namespace korvi {
namespace {

namespace fs = std::filesystem;

using Names = std::vector<std::string>;

class FileWriting : public testing::ScratchFolder {};

TEST_F(FileWriting, WritesANewFile) {
    const std::vector<std::uint8_t> bytes = Pattern(70000, 1);
    const fs::path path = folder_ / "new.kvd";
    EXPECT_EQ(WriteFileReplacing(path.string(), bytes), "");
    EXPECT_EQ(ReadPlain(path), bytes);
    EXPECT_EQ(Entries(), Names{"new.kvd"});
}

TEST_F(FileWriting, ReplacesAnOldFileKeepingItsPermissions) {
    const fs::path path = folder_ / "old.kvd";
    WritePlain(path, Pattern(90000, 1));
    ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
    const std::vector<std::uint8_t> bytes = Pattern(512554, 2);

    EXPECT_EQ(WriteFileReplacing(path.string(), bytes), "");

    EXPECT_EQ(ReadPlain(path), bytes);
    // Mode 0640 is read and write for the owner and read for the group. The new contents must not
    // bring the default mode of a freshly created file with them.
    EXPECT_EQ(fs::status(path).permissions() & fs::perms::mask,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(Entries(), Names{"old.kvd"});
}

TEST_F(FileWriting, WritingIntoAMissingFolderFailsAndNamesThePath) {
    const std::string path = (folder_ / "no-such-folder" / "a.kvd").string();
    const std::string message = WriteFileReplacing(path, Pattern(10, 1));
    EXPECT_NE(message.find(path), std::string::npos) << message;
    EXPECT_NE(message.find(std::strerror(ENOENT)), std::string::npos) << message;
    // The missing parent must not be created on the way: the scratch folder stays empty.
    EXPECT_TRUE(Entries().empty());
}

// Links are followed to the file they name, through a chain and relative to the folder of
// each link; the links themselves stay links and point where they did.
TEST_F(FileWriting, WritingThroughLinksReplacesTheFileTheyName) {
    fs::create_directory(folder_ / "real");
    const fs::path target = folder_ / "real" / "wall.kvd";
    WritePlain(target, Pattern(500, 1));
    ASSERT_EQ(::chmod(target.c_str(), 0600), 0);
    // A relative link followed by an absolute one: second leads to first by its full path, and
    // first leads to real/wall.kvd, which only resolves against the folder that holds the link,
    // not against the current directory.
    fs::create_symlink("real/wall.kvd", folder_ / "first");
    fs::create_symlink(folder_ / "first", folder_ / "second");
    const std::vector<std::uint8_t> bytes = Pattern(800, 2);

    EXPECT_EQ(WriteFileReplacing((folder_ / "second").string(), bytes), "");

    EXPECT_EQ(ReadPlain(target), bytes);
    EXPECT_TRUE(fs::is_symlink(folder_ / "first"));
    EXPECT_TRUE(fs::is_symlink(folder_ / "second"));
    EXPECT_EQ(fs::read_symlink(folder_ / "first"), "real/wall.kvd");
    EXPECT_EQ(fs::status(target).permissions() & fs::perms::mask, fs::perms::owner_read | fs::perms::owner_write);
    // Entries() sorts its names, so expected lists are written in alphabetical order.
    EXPECT_EQ(Entries(), (Names{"first", "real", "second"}));
    EXPECT_EQ(fs::directory_iterator(folder_ / "real")->path().filename(), "wall.kvd");
}

TEST_F(FileWriting, ALinkToAFileNotYetWrittenCreatesIt) {
    // The link dangles at this point. Its target, not the link, has to come into being.
    fs::create_symlink("later.kvd", folder_ / "link");
    EXPECT_EQ(WriteFileReplacing((folder_ / "link").string(), Pattern(30, 3)), "");
    EXPECT_EQ(ReadPlain(folder_ / "later.kvd"), Pattern(30, 3));
    EXPECT_TRUE(fs::is_symlink(folder_ / "link"));
}

TEST_F(FileWriting, ALinkLoopIsReportedWithTheSystemsReason) {
    fs::create_symlink("b", folder_ / "a");
    fs::create_symlink("a", folder_ / "b");
    const std::string message = WriteFileReplacing((folder_ / "a").string(), Pattern(10, 1));
    EXPECT_NE(message.find(std::strerror(ELOOP)), std::string::npos) << message;
    EXPECT_EQ(Entries(), (Names{"a", "b"}));
}

/// What may stand where a file is to be written and must be left as it was.
enum class InTheWay { Folder, Fifo, LinkToFifo, ReadOnlyFile, ReadOnlyThroughLink };

// One obstacle with the text its refusal must contain. The label becomes the last part of the
// test's name, so it may hold only characters that GoogleTest accepts there.
struct RefusalCase {
    const char* label;
    InTheWay obstacle;
    const char* messagePart;
};

// GoogleTest finds this by argument-dependent lookup and prints the label instead of the raw bytes
// of the struct.
void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.label; }

// Takes the parameter through WithParamInterface because the fixture already derives from
// ::testing::Test by way of FileWriting; TestWithParam would bring in a second Test base.
class FileWritingRefusal : public FileWriting, public ::testing::WithParamInterface<RefusalCase> {};

// Tests run as root too, for whom every permission test passes: a file without any write
// bit is still refused, by its mode.
TEST_P(FileWritingRefusal, LeavesTheTargetAsItWasAndNoTemporary) {
    const fs::path target = folder_ / "taken.kvd";
    // The path handed to the writer. It differs from target only in the two link cases, where it
    // is the link.
    fs::path written = target;
    const std::vector<std::uint8_t> old = Pattern(300, 7);
    // The link cases first make a link to a name that does not exist yet, then fall through to the
    // plain case that creates the target under that name.
    switch (GetParam().obstacle) {
        case InTheWay::Folder:
            fs::create_directory(target);
            WritePlain(target / "inside", old);
            break;
        case InTheWay::LinkToFifo:
            written = folder_ / "link";
            fs::create_symlink("taken.kvd", written);
            [[fallthrough]];
        case InTheWay::Fifo: ASSERT_EQ(::mkfifo(target.c_str(), 0644), 0); break;
        case InTheWay::ReadOnlyThroughLink:
            written = folder_ / "link";
            fs::create_symlink("taken.kvd", written);
            [[fallthrough]];
        case InTheWay::ReadOnlyFile:
            WritePlain(target, old);
            ASSERT_EQ(::chmod(target.c_str(), 0444), 0);
            break;
    }
    // Taken after the obstacle is in place, so it already includes the link, if there is one, and
    // any temporary would make the later listing differ.
    const Names before = Entries();

    const std::string message = WriteFileReplacing(written.string(), Pattern(100, 2));

    // The message must name the file that is in the way, even when the caller passed a link to it.
    EXPECT_NE(message.find(target.string()), std::string::npos) << message;
    EXPECT_NE(message.find(GetParam().messagePart), std::string::npos) << message;
    EXPECT_EQ(Entries(), before);
    // Looks at the target itself without following links, so a target swapped for a link would not
    // pass as the FIFO or regular file that was there.
    const fs::file_status status = fs::symlink_status(target);
    switch (GetParam().obstacle) {
        case InTheWay::Folder: EXPECT_EQ(ReadPlain(target / "inside"), old); break;
        case InTheWay::Fifo:
        case InTheWay::LinkToFifo: EXPECT_EQ(status.type(), fs::file_type::fifo); break;
        case InTheWay::ReadOnlyFile:
        case InTheWay::ReadOnlyThroughLink:
            EXPECT_EQ(status.type(), fs::file_type::regular);
            EXPECT_EQ(ReadPlain(target), old);
            break;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Obstacles, FileWritingRefusal,
    ::testing::Values(RefusalCase{"Folder", InTheWay::Folder, "不是普通文件，而是文件夹"},
                      RefusalCase{"Fifo", InTheWay::Fifo, "不是普通文件，而是命名管道（FIFO）"},
                      RefusalCase{"LinkToFifo", InTheWay::LinkToFifo, "命名管道（FIFO）"},
                      RefusalCase{"ReadOnlyFile", InTheWay::ReadOnlyFile, "文件是只读的"},
                      RefusalCase{"ReadOnlyThroughLink", InTheWay::ReadOnlyThroughLink, "文件是只读的"}),
    [](const auto& info) { return std::string(info.param.label); });

// A write that fails half way (the file-size limit stands in for a full disk, which even
// root cannot write past) leaves the old file as it was and no temporary behind.
TEST_F(FileWriting, AFailedWriteKeepsTheOldFileAndGivesTheReason) {
    const fs::path path = folder_ / "old.kvd";
    const std::vector<std::uint8_t> old = Pattern(3000, 1);
    WritePlain(path, old);

    rlimit saved{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    // Lowers only the soft limit. The hard limit stays as it was, so even an unprivileged process
    // can raise the soft one back afterwards.
    rlimit small = saved;
    // 4096 bytes lies between the old file's 3000 and the 100000 to be written, so the write gets
    // started and then fails part of the way through.
    small.rlim_cur = 4096;
    // By default SIGXFSZ ends the process when a write passes the limit. With the signal ignored,
    // the write fails with EFBIG instead, which is the reason expected in the message.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    // Nothing is checked until the limit and the handler are restored, as both apply to the whole
    // test process and would affect later tests.
    const std::string message = WriteFileReplacing(path.string(), Pattern(100000, 2));
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);

    EXPECT_NE(message.find(path.string()), std::string::npos) << message;
    EXPECT_NE(message.find(std::strerror(EFBIG)), std::string::npos) << message;
    EXPECT_EQ(ReadPlain(path), old);
    EXPECT_EQ(Entries(), Names{"old.kvd"});
}

}  // namespace
}  // namespace korvi

namespace korvi {
namespace {

namespace fs = std::filesystem;
using Names = std::vector<std::string>;

class FileWritingTemporaries : public testing::ScratchFolder {
protected:
    /// A file named name in the folder, last modified secondsAgo seconds ago.
    void Leave(const std::string& name, int secondsAgo) {
        const fs::path path = folder_ / name;
        WritePlain(path, Pattern(100, 1));
        // The first entry is the access time and the second the modification time; both are set to
        // the same moment, in whole seconds.
        const timespec times[2] = {{::time(nullptr) - secondsAgo, 0}, {::time(nullptr) - secondsAgo, 0}};
        ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
    }
};

// No process has this id: the largest pid_max Linux allows is 2^22.
constexpr const char* kGoneProcess = "4194305";

TEST_F(FileWritingTemporaries, ATargetNameOfTheLongestLegalLengthCanBeWritten) {
    // 255 bytes is the longest file name common Linux file systems accept, so a temporary named by
    // adding to the target's name would be too long.
    const std::string name(255, 'n');
    EXPECT_EQ(WriteFileReplacing((folder_ / name).string(), Pattern(1000, 1)), "");
    EXPECT_EQ(Entries(), Names{name});
}

// A leftover goes only if its name fits a known pattern, it is old enough and its process is gone.
// Each kept file breaks one of these: 10 seconds is too young, the parent process is alive, and x
// is not a process number.
TEST_F(FileWritingTemporaries, TheWriterRemovesStaleTemporariesOfItsOwnPatternOnly) {
    const std::string gone = kGoneProcess;
    Leave(".korvi-tmp-" + gone + "-0", 120);                     // stale: removed
    Leave("wall.kvd.korvi-unfinished-" + gone + "-7.tmp", 120);  // the former pattern: removed
    Leave(".korvi-tmp-" + gone + "-1", 10);                      // too young: kept
    Leave(".korvi-tmp-" + std::to_string(::getppid()) + "-2", 120);  // its process lives: kept
    Leave(".korvi-tmp-x-3", 120);                                // not the pattern: kept
    Leave("notes.tmp", 120);
    EXPECT_EQ(WriteFileReplacing((folder_ / "wall.kvd").string(), Pattern(1000, 1)), "");
    Names entries = Entries();
    std::sort(entries.begin(), entries.end());
    Names expected{".korvi-tmp-" + gone + "-1", ".korvi-tmp-" + std::to_string(::getppid()) + "-2", ".korvi-tmp-x-3",
                   "notes.tmp", "wall.kvd"};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(entries, expected);
}

TEST_F(FileWritingTemporaries, AReplacedFileKeepsItsOwnerAndGroup) {
    if (::geteuid() != 0) GTEST_SKIP() << "only root may give a file to another user";
    const fs::path path = folder_ / "theirs.kvd";
    WritePlain(path, Pattern(100, 1));
    ASSERT_EQ(::chown(path.c_str(), 12345, 23456), 0);
    ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
    // Starts with text, so the empty notice checked below proves that the writer cleared it rather
    // than left it alone.
    std::string notice = "unset";
    EXPECT_EQ(WriteFileReplacing(path.string(), Pattern(200, 2), &notice), "");
    EXPECT_EQ(notice, "");
    struct stat info {};
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    EXPECT_EQ(info.st_uid, 12345u);
    EXPECT_EQ(info.st_gid, 23456u);
    // The mask 07777 keeps the permission bits together with set-user-ID, set-group-ID and sticky,
    // and drops the file type.
    EXPECT_EQ(info.st_mode & 07777, 0640u);
}

TEST_F(FileWritingTemporaries, AWriterThatCannotKeepTheOwnerSaysSo) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to set up a file of another user";
    // A file of user 12345 that anyone may write, in a folder anyone may write, replaced by a
    // process of user 23456: the new file is its writer's.
    const fs::path path = folder_ / "shared.kvd";
    WritePlain(path, Pattern(100, 1));
    ASSERT_EQ(::chown(path.c_str(), 12345, 12345), 0);
    ASSERT_EQ(::chmod(path.c_str(), 0666), 0);
    // mkdtemp makes the folder with mode 0700, in which user 23456 could neither reach the file
    // nor create a new one.
    ASSERT_EQ(::chmod(folder_.c_str(), 0777), 0);
    // The child's memory is separate after the fork, so its result travels back as text through
    // this pipe.
    int pipeEnds[2];
    ASSERT_EQ(::pipe(pipeEnds), 0);
    // The write runs in a child because giving up root cannot be undone in the test process. The
    // child leaves through _exit, so it neither runs the remaining tests nor tears down the folder
    // the parent still needs.
    const pid_t child = ::fork();
    if (child == 0) {
        // The group has to change first: once the user is no longer root, setgid to a foreign
        // group is refused. Exit code 2 makes the parent's status check fail.
        if (::setgid(23456) != 0 || ::setuid(23456) != 0) ::_exit(2);
        std::string notice;
        const std::string problem = WriteFileReplacing(path.string(), Pattern(200, 2), &notice);
        // A failed write is prefixed, so it cannot be mistaken for the notice the parent expects.
        const std::string report = problem.empty() ? notice : "failed: " + problem;
        (void)!::write(pipeEnds[1], report.data(), report.size());
        ::_exit(0);
    }
    ::close(pipeEnds[1]);
    std::string report;
    char buffer[512];
    // Reads until end of file, which comes only once every write end is closed; that is why the
    // parent closes its own copy before this loop.
    for (ssize_t n; (n = ::read(pipeEnds[0], buffer, sizeof buffer)) > 0;) report.append(buffer, static_cast<std::size_t>(n));
    ::close(pipeEnds[0]);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(report, "文件 " + path.string() + " 已写入，但不能保留它原来的所有者和组（用户 12345，组 12345），现在属于用户 "
                                                  "23456，组 23456");
    EXPECT_EQ(ReadPlain(path), Pattern(200, 2));
}

}  // namespace
}  // namespace korvi
