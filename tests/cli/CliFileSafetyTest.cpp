// korvi-cli's input and output files: what it refuses to read, how it writes every -o, and
// the messages of bad JSON. Runs the program itself.

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "cli/CliTestFiles.h"

namespace korvi {
namespace {

namespace fs = std::filesystem;

using testing::ExamplePath;
using testing::Quoted;
using testing::ReadText;
using testing::RunProgram;
using testing::RunResult;
using testing::WorkPath;
using testing::WriteText;

/// A fresh folder of the running test's own.
fs::path Folder() {
    // WorkPath gives the same path on each run of a test, so leftovers of an earlier run are
    // removed first; the exact listings from Entries depend on that. RunProgram's .out and .err
    // captures lie beside this folder, not in it, and so stay out of those listings.
    const fs::path folder = WorkPath("-files");
    fs::remove_all(folder);
    fs::create_directories(folder);
    return folder;
}

/// The names in a folder, sorted.
std::vector<std::string> Entries(const fs::path& folder) {
    // A directory iterator promises no order, so the names are sorted to compare equal to a
    // literal list. A link is listed under its own name.
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(folder)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

/// A solved copy of the plain-wall example in folder, for render to draw.
std::string SolvedSection(const fs::path& folder) {
    const std::string solved = (folder / "solved.kvd").string();
    // EXPECT, not ASSERT: gtest's ASSERT macros return without a value and do not compile in a
    // function that returns a string.
    EXPECT_EQ(RunProgram("solve --quiet " + Quoted(ExamplePath("plain-wall.kvd")) + " -o " + Quoted(solved)).Status, 0);
    return solved;
}

/// One command that writes -o: its arguments before "-o TARGET", given the solved section.
struct Writer {
    // Becomes the last part of the test's name, so labels must be unique within a table and hold
    // just letters, digits and underscores.
    const char* label;
    // A plain function pointer, which lambdas without captures convert to. It is called when the
    // test runs, after SetUp has made the solved section.
    std::string (*arguments)(const std::string& solved);
};

// Found by gtest through argument-dependent lookup; without it a failing test would print the
// parameter as raw bytes.
void PrintTo(const Writer& w, std::ostream* os) { *os << w.label; }

const Writer kWriters[] = {
    {"Export", [](const std::string&) { return "export " + Quoted(ExamplePath("plain-wall.kvd")); }},
    {"Import", [](const std::string&) { return "import " + Quoted(ExamplePath("plain-wall.json")); }},
    {"Solve", [](const std::string&) { return "solve --quiet " + Quoted(ExamplePath("plain-wall.kvd")); }},
    {"Render", [](const std::string& solved) { return "render " + Quoted(solved) + " --size 40x30"; }},
};

class KorviCliOutput : public ::testing::TestWithParam<Writer> {
protected:
    // Folder() empties the folder, so it must come before the solve. That leaves solved.kvd there
    // for all four commands, though Render alone reads it, and so it stands in each expected
    // listing below.
    void SetUp() override {
        folder_ = Folder();
        solved_ = SolvedSection(folder_);
    }
    RunResult Write(const fs::path& target) {
        return RunProgram(GetParam().arguments(solved_) + " -o " + Quoted(target.string()));
    }

    fs::path folder_;
    std::string solved_;
};

TEST_P(KorviCliOutput, ThroughALinkUpdatesTheLinkedFileAndKeepsTheLink) {
    const fs::path target = folder_ / "real.out";
    const fs::path link = folder_ / "link.out";
    WriteText(target.string(), "old");
    // The link's text is relative and resolves against the link's own folder, not the working
    // directory of the test or the program. A program that renamed a new file over the link would
    // fail the is_symlink check below.
    fs::create_symlink("real.out", link);

    const RunResult r = Write(link);

    ASSERT_EQ(r.Status, 0) << r.Err;
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(fs::read_symlink(link), "real.out");
    EXPECT_NE(ReadText(target.string()), "old");
    // ReadText gives an empty string for a missing file, which also differs from "old"; the size
    // check rules that out.
    EXPECT_GT(ReadText(target.string()).size(), 10u);
    // The full listing also catches a temporary file left beside the target or the link.
    EXPECT_EQ(Entries(folder_), (std::vector<std::string>{"link.out", "real.out", "solved.kvd"}));
}

// Tests run as root too, where a mode of 0444 does not stop a write by permission: the
// program refuses it by the mode.
TEST_P(KorviCliOutput, AReadOnlyFileIsRefusedAndLeftAsItWas) {
    const fs::path target = folder_ / "read-only.out";
    WriteText(target.string(), "old");
    // The mode is set after the text is written, since an ordinary user could no longer open the
    // file for writing.
    ASSERT_EQ(::chmod(target.c_str(), 0444), 0);

    const RunResult r = Write(target);

    EXPECT_EQ(r.Status, 1);
    EXPECT_NE(r.Err.find(target.string() + "：文件是只读的"), std::string::npos) << r.Err;
    EXPECT_EQ(ReadText(target.string()), "old");
    // Replacing a file by rename needs write permission on the folder, not on the file, so both
    // the text and the mode are compared: a file swapped in under the same name would show in one
    // of them.
    EXPECT_EQ(fs::status(target).permissions() & fs::perms::mask,
              fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    EXPECT_EQ(Entries(folder_), (std::vector<std::string>{"read-only.out", "solved.kvd"}));
}

TEST_P(KorviCliOutput, AFifoIsRefusedAndLeftAsItWas) {
    const fs::path fifo = folder_ / "pipe.out";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);

    // A plain blocking open for writing would wait for a reader, and this FIFO has none.
    const RunResult r = Write(fifo);

    EXPECT_EQ(r.Status, 1);
    EXPECT_NE(r.Err.find("不是普通文件，而是命名管道（FIFO）"), std::string::npos) << r.Err;
    // symlink_status reads the type without opening the FIFO and without following a link, so a
    // regular file put in its place would show.
    EXPECT_EQ(fs::symlink_status(fifo).type(), fs::file_type::fifo);
    EXPECT_EQ(Entries(folder_), (std::vector<std::string>{"pipe.out", "solved.kvd"}));
}

INSTANTIATE_TEST_SUITE_P(Commands, KorviCliOutput, ::testing::ValuesIn(kWriters),
                         [](const auto& info) { return std::string(info.param.label); });

// The file-size limit stops the picture's write half way, as a full disk would (SIGXFSZ
// ignored, so the write fails instead of killing the program).
TEST(KorviCliRender, AFailedWriteLeavesTheOldPictureIntactAndNoTemporary) {
    const fs::path folder = Folder();
    const std::string solved = SolvedSection(folder);
    const fs::path picture = folder / "old.png";
    // The test process writes these 3000 bytes itself, outside the limit, which holds just in the
    // shell that RunProgram starts. The long uniform text makes a cut or partly overwritten
    // picture compare unequal.
    const std::string old(3000, 'p');
    WriteText(picture.string(), old);

    // Both the ignored signal and the limit pass from the shell to the program it starts. POSIX sh
    // counts ulimit -f in blocks of 512 bytes, so 4 means 2048 bytes. The limit holds for each
    // file written, the captured error text included, so the message has to fit in it too.
    const RunResult r = RunProgram("render " + Quoted(solved) + " -o " + Quoted(picture.string()) + " --size 800x600",
                                   "trap '' XFSZ; ulimit -f 4; ");

    EXPECT_EQ(r.Status, 1);
    EXPECT_NE(r.Err.find(picture.string()), std::string::npos) << r.Err;
    // With SIGXFSZ ignored, a write beyond the limit fails with EFBIG. Finding that text shows
    // that the run failed for the intended reason and not for some earlier one.
    EXPECT_NE(r.Err.find(std::strerror(EFBIG)), std::string::npos) << r.Err;
    EXPECT_EQ(ReadText(picture.string()), old);
    EXPECT_EQ(Entries(folder), (std::vector<std::string>{"old.png", "solved.kvd"}));
}

/// One input that is no file to read: how it is made in the folder, and the message part.
struct BadInput {
    const char* label;
    const char* command;
    // Returns void, so the lambdas may use ASSERT; a failed one leaves the lambda, not the test
    // that called it.
    void (*make)(const fs::path& path);
    const char* errPart;
};

void PrintTo(const BadInput& b, std::ostream* os) { *os << b.label; }

const BadInput kBadInputs[] = {
    {"InfoOnAFifo", "info", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); },
     "不是普通文件，而是命名管道（FIFO）"},
    {"ImportOfAFifo", "import", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); },
     "不是普通文件，而是命名管道（FIFO）"},
    {"InfoOnAFolder", "info", [](const fs::path& p) { fs::create_directory(p); }, "不是普通文件，而是文件夹"},
    {"RenderOfAFolder", "render", [](const fs::path& p) { fs::create_directory(p); }, "不是普通文件，而是文件夹"},
    {"InfoOnASparseGiant", "info",
     [](const fs::path& p) {
         // truncate needs an existing file, hence the empty text first. Extending it leaves a
         // hole, so on file systems with sparse files the 3,000,000,000 bytes take almost no
         // space. The size lies above 2,147,483,647, so a signed 32-bit size could not hold it.
         WriteText(p.string(), "");
         ASSERT_EQ(::truncate(p.c_str(), 3'000'000'000LL), 0);
     },
     "它有 3000000000 字节，超过了允许的 652054 字节"},
    {"ImportOfAHugeJson", "import",
     [](const fs::path& p) {
         // Made the same way as the giant above, but measured against import's own limit: 16777216
         // is 16 * 1024 * 1024, and 50,000,000 exceeds it.
         WriteText(p.string(), "");
         ASSERT_EQ(::truncate(p.c_str(), 50'000'000LL), 0);
     },
     "它有 50000000 字节，超过了允许的 16777216 字节"},
};

class KorviCliInput : public ::testing::TestWithParam<BadInput> {};

TEST_P(KorviCliInput, IsRefusedAtOnceWithoutReadingIt) {
    const fs::path folder = Folder();
    const fs::path input = folder / "input";
    GetParam().make(input);
    const std::string output = (folder / "out").string();
    const std::string command = GetParam().command;
    // info gets no -o, so the check for a missing output file below bears on import and render.
    const std::string out = command == "info" ? "" : " -o " + Quoted(output);

    // timeout ends a run that blocks on a FIFO or reads on for too long, and then exits with 124.
    // The expected status 1 therefore tells a refusal from a hang.
    const RunResult r = RunProgram(command + " " + Quoted(input.string()) + out, "timeout 60 ");

    EXPECT_EQ(r.Status, 1) << r.Err;
    EXPECT_NE(r.Err.find(GetParam().errPart), std::string::npos) << r.Err;
    EXPECT_FALSE(fs::exists(output));
}

INSTANTIATE_TEST_SUITE_P(Inputs, KorviCliInput, ::testing::ValuesIn(kBadInputs),
                         [](const auto& info) { return std::string(info.param.label); });

/// JSON text that import refuses, and the message it must give.
struct BadJsonCase {
    const char* label;
    // A function, so that the example is read when the test runs and not while the static table is
    // being built.
    std::string (*text)();
    const char* errPart;
};

void PrintTo(const BadJsonCase& b, std::ostream* os) { *os << b.label; }

/// The plain-wall example with one text replaced.
std::string PlainWallWith(const std::string& from, const std::string& to) {
    std::string text = ReadText(ExamplePath("plain-wall.json"));
    const std::size_t at = text.find(from);
    // Replaces the first match alone. Should the example no longer hold the text, this reports
    // which text was missing, and replace then throws out_of_range, which gtest counts as a
    // failure.
    EXPECT_NE(at, std::string::npos) << from;
    return text.replace(at, from.size(), to);
}

// Syntax errors carry a line and column, bad values the field's path. In DeepNesting the prefix
// takes 15 columns, so the brackets start at column 16; the object is level 1, the eighth bracket
// is level 9, and it stands at column 23. NaN and Infinity are quoted because JSON has no such
// numbers. InfiniteScaleBound hands the old value to a key "x", which keeps the text valid JSON.
const BadJsonCase kBadJsonCases[] = {
    {"NumberOverflow", [] { return PlainWallWith("\"X1\": 20.0", "\"X1\": 1e400"); },
     "bad JSON at line 61, column 18: number overflow parsing '1e400'"},
    {"DeepNesting",
     [] { return "{\"rectangles\": " + std::string(50000, '[') + std::string(50000, ']') + "}"; },
     "bad JSON at line 1, column 23: nested deeper than 8 levels"},
    {"DuplicateKey", [] { return PlainWallWith("\"X1\": 20.0,", "\"X1\": 20.0, \"X1\": 30.0,"); },
     "bad JSON at line 61, column 22: duplicate key \"X1\""},
    {"NaNCoordinate", [] { return PlainWallWith("\"X1\": 20.0", "\"X1\": \"NaN\""); },
     "rectangles[1].X1: expected a finite number"},
    {"InfiniteScaleBound", [] { return PlainWallWith("\"ScaleHigh\": ", "\"ScaleHigh\": \"Infinity\", \"x\": "); },
     "ScaleHigh: expected a finite number"},
    {"KindNine", [] { return PlainWallWith("\"Kind\": 0", "\"Kind\": 9"); }, ".Kind: expected an integer from 0 to 4"},
};

class KorviCliImport : public ::testing::TestWithParam<BadJsonCase> {};

TEST_P(KorviCliImport, RefusesBadJsonWithItsPlace) {
    const fs::path folder = Folder();
    const std::string json = (folder / "in.json").string();
    const std::string kvd = (folder / "out.kvd").string();
    WriteText(json, GetParam().text());

    const RunResult r = RunProgram("import " + Quoted(json) + " -o " + Quoted(kvd));

    EXPECT_EQ(r.Status, 1);
    // The message is cut for the failure report, in case the program echoes its 100,000 brackets.
    EXPECT_NE(r.Err.find(GetParam().errPart), std::string::npos) << r.Err.substr(0, 1000);
    EXPECT_FALSE(fs::exists(kvd));
}

INSTANTIATE_TEST_SUITE_P(Texts, KorviCliImport, ::testing::ValuesIn(kBadJsonCases),
                         [](const auto& info) { return std::string(info.param.label); });

// Neither a long unknown key nor a long bad token is echoed whole.
TEST(KorviCliImportMessage, IsCutToASaneLength) {
    const fs::path folder = Folder();
    const std::string json = (folder / "in.json").string();
    const std::string kvd = (folder / "out.kvd").string();
    const std::string longKey(5'000'000, 'k');
    // Both texts stay far below import's limit of 16777216 bytes, so the parser is reached, not
    // the size check. The second text never closes its string: two characters and 5,000,000
    // letters make 5000002, the column of its last character.
    const std::pair<std::string, const char*> texts[] = {
        {PlainWallWith("\"ScaleHigh\": ", "\"" + longKey + "\": 1, \"ScaleHigh\": "), ": unknown field"},
        {"{\"" + longKey, "bad JSON at line 1, column 5000002: "},
    };
    for (const auto& [text, part] : texts) {
        WriteText(json, text);
        const RunResult r = RunProgram("import " + Quoted(json) + " -o " + Quoted(kvd));
        EXPECT_EQ(r.Status, 1);
        EXPECT_NE(r.Err.find(part), std::string::npos) << r.Err.substr(0, 1000);
        // The bound covers all of standard error, including any file path in it.
        EXPECT_LT(r.Err.size(), 600u);
        EXPECT_FALSE(fs::exists(kvd));
    }
}

TEST(KorviCliInfo, EscapesControlCharactersInNames) {
    const fs::path folder = Folder();
    const std::string json = (folder / "in.json").string();
    const std::string kvd = (folder / "out.kvd").string();
    std::string text = ReadText(ExamplePath("plain-wall.json"));
    // The searched text is 9 characters long, so this is the index just behind the opening quote
    // of the first name.
    const std::size_t name = text.find("\"Name\": \"") + 9;
    // The doubled backslashes put JSON escapes into the file, since JSON forbids raw control
    // characters below U+0020 in strings. Import decodes them, so the stored name holds the real
    // characters and info has to escape them when it prints.
    text.insert(name, "\\u001b[2J\\r\\u009b");
    WriteText(json, text);
    ASSERT_EQ(RunProgram("import " + Quoted(json) + " -o " + Quoted(kvd)).Status, 0);

    const RunResult r = RunProgram("info " + Quoted(kvd));

    EXPECT_EQ(r.Status, 0);
    EXPECT_NE(r.Out.find("\\x1b[2J\\r"), std::string::npos) << r.Out;
    EXPECT_EQ(r.Out.find('\x1b'), std::string::npos);
    EXPECT_EQ(r.Out.find('\r'), std::string::npos);
}

}  // namespace
}  // namespace korvi
