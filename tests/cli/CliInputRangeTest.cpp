// Options outside the range their formulas or drawings hold in are refused as bad usage, and
// outside text reaches standard error only in printable form.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "CliTestFiles.h"

namespace korvi {
namespace {

using testing::ExamplePath;
using testing::Quoted;
using testing::RunProgram;
using testing::RunResult;
using testing::WorkPath;

/// The wall corner solved for each test (tests run in parallel processes).
class KorviCliInputs : public ::testing::Test {
protected:
    // Initialised while gtest constructs the fixture, when the running test is already current, as
    // WorkPath requires.
    std::string solved_ = WorkPath("-solved.kvd");
    void SetUp() override {
        const RunResult r = RunProgram("solve --quiet " + Quoted(ExamplePath("wall-corner.kvd")) + " -o " + Quoted(solved_));
        // A fatal failure in SetUp makes gtest skip the test body, so the tests can rely on the
        // solved file.
        ASSERT_EQ(r.Status, 0) << r.Err;
    }
};

struct RefusedOptions {
    const char* options;
    // The dew-point test compares this with the whole of standard error, the render test just with
    // its beginning.
    const char* message;
};

TEST_F(KorviCliInputs, DewPointRefusesHumiditiesAndTemperaturesOutsideTheFormulasRange) {
    const RefusedOptions cases[] = {
        {"--humidity 1e-10", "korvi-cli: dewpoint: --humidity: 1e-10 lies outside 1 to 100 %, where the dew-point "
                             "formulas hold\n"},
        {"--humidity 150", "korvi-cli: dewpoint: --humidity: 150 lies outside 1 to 100 %, where the dew-point formulas "
                           "hold\n"},
        {"--humidity -5", "korvi-cli: dewpoint: --humidity: -5 lies outside 1 to 100 %, where the dew-point formulas "
                          "hold\n"},
        {"--indoor -150", "korvi-cli: dewpoint: --indoor: -150 lies outside -40 to 60 C, where the dew-point formulas "
                          "hold\n"},
        {"--indoor 999", "korvi-cli: dewpoint: --indoor: 999 lies outside -40 to 60 C, where the dew-point formulas "
                         "hold\n"},
    };
    // Status 2 marks bad usage, as against 1 for a file that cannot be used. The values -5 and
    // -150 also show that an argument with a leading minus is read as the option's value, not as
    // another option.
    for (const RefusedOptions& c : cases) {
        const RunResult r = RunProgram("dewpoint " + Quoted(solved_) + " " + c.options);
        EXPECT_EQ(r.Status, 2) << c.options;
        EXPECT_EQ(r.Out, "") << c.options;
        EXPECT_EQ(r.Err, c.message) << c.options;
    }
    // The limits belong to the range: exactly 1 and 100 %, and exactly -40 and 60 C, are accepted.
    for (const char* edge : {"--humidity 1", "--humidity 100", "--indoor -40", "--indoor 60"}) {
        const RunResult r = RunProgram("dewpoint " + Quoted(solved_) + " " + edge);
        EXPECT_EQ(r.Status, 0) << edge << r.Err;
        EXPECT_NE(r.Out.find("室内露点温度："), std::string::npos) << edge;
    }
}

TEST_F(KorviCliInputs, RenderRefusesBoundsOutOfOrderAndMoreIsothermsThanTheDesktopHolds) {
    const std::string picture = WorkPath(".png");
    std::string twentyOne;
    // Builds --isotherm 0 to --isotherm 20, which is 21 options, one above the limit.
    for (int k = 0; k < 21; ++k) twentyOne += " --isotherm " + std::to_string(k);
    // Two given bounds are compared with each other, and equal ones (5 and 5) are refused. A
    // single one is compared with the project's stored other bound: 90 is not below 20, and -50 is
    // not above -10.
    const RefusedOptions cases[] = {
        {"--low 5 --high 5", "korvi-cli: render: --low must lie below --high\n"},
        {"--low 20 --high -10", "korvi-cli: render: --low must lie below --high\n"},
        {"--low 90", "korvi-cli: render: --low 90 must lie below the project's upper bound 20\n"},
        {"--high -50", "korvi-cli: render: --high -50 must lie above the project's lower bound -10\n"},
    };
    for (const RefusedOptions& c : cases) {
        // The path is the same for each case and each run of the test, so an old picture would
        // otherwise fail the check that none was written.
        std::filesystem::remove(picture);
        const RunResult r = RunProgram("render " + Quoted(solved_) + " -o " + Quoted(picture) + " " + c.options);
        EXPECT_EQ(r.Status, 2) << c.options;
        // rfind from position 0 can match just at the start, so this is a prefix test and lets
        // more text follow the message.
        EXPECT_EQ(r.Err.rfind(c.message, 0), 0u) << c.options << r.Err;
        EXPECT_FALSE(std::filesystem::exists(picture)) << c.options;
    }
    const RunResult many = RunProgram("render " + Quoted(solved_) + " -o " + Quoted(picture) + twentyOne);
    EXPECT_EQ(many.Status, 2);
    EXPECT_EQ(many.Err.rfind("korvi-cli: render: --isotherm: at most 20 isotherms, got 21\n", 0), 0u) << many.Err;
    // Cutting at the last option leaves the values 0 to 19, exactly 20 isotherms, which must be
    // accepted.
    const std::size_t last = twentyOne.rfind(" --isotherm");
    EXPECT_EQ(RunProgram("render " + Quoted(solved_) + " -o " + Quoted(picture) + twentyOne.substr(0, last)).Status, 0);
}

TEST_F(KorviCliInputs, RenderExportAndImportRefuseToReplaceTheirInput) {
    const std::string before = testing::ReadText(solved_);
    const std::string link = WorkPath("-link.kvd");
    // create_symlink throws when the name exists, as it would after an earlier run. remove deletes
    // the link itself, not the file it points to.
    std::filesystem::remove(link);
    std::filesystem::create_symlink(solved_, link);
    // The export goes through the link, so comparing the two paths as text would not be enough.
    // import is given a project file, which is no JSON; the expected message shows that the paths
    // are checked before the content is parsed.
    for (const std::string& command : {"render " + Quoted(solved_) + " -o " + Quoted(solved_),
                                       "export " + Quoted(solved_) + " -o " + Quoted(link),
                                       "import " + Quoted(solved_) + " -o " + Quoted(solved_)}) {
        const RunResult r = RunProgram(command);
        EXPECT_EQ(r.Status, 2) << command;
        EXPECT_NE(r.Err.find("is the input file, which it would replace"), std::string::npos) << command << r.Err;
        EXPECT_EQ(testing::ReadText(solved_), before) << command;
    }
    // solve's output is a project file like its input: -o onto it is --in-place.
    EXPECT_EQ(RunProgram("solve --quiet " + Quoted(solved_) + " -o " + Quoted(link)).Status, 0);
}

// Needs no solved section: the named file is never created, so each command fails on opening it
// and has to name it in its message.
TEST(KorviCliPrintable, FileNamesReachStandardErrorWithoutTheirControlCharacters) {
    // The single quotes from Quoted carry the escape and bell characters through the shell
    // unchanged. A hex escape runs on over hex digits, and here '[' and '.' end the two.
    const std::string name = WorkPath("-\x1b[31mred\x07.kvd");
    for (const char* command : {"info", "psi", "solve --quiet", "render -o x.png"}) {
        const RunResult r = RunProgram(std::string(command) + " " + Quoted(name));
        EXPECT_EQ(r.Status, 1) << command;
        EXPECT_EQ(r.Err.find('\x1b'), std::string::npos) << command << r.Err;
        EXPECT_EQ(r.Err.find('\x07'), std::string::npos) << command << r.Err;
        // The characters must appear as visible text, a backslash, x and two hex digits, so the
        // file can still be recognised from the message.
        EXPECT_NE(r.Err.find("\\x1b[31mred\\x07.kvd"), std::string::npos) << command << r.Err;
    }
}

}  // namespace
}  // namespace korvi
