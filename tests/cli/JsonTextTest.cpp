/*
 * Checks what ParseJsonText accepts and the exact messages it gives for deep nesting, duplicate
 * keys, syntax errors, overflowing numbers and very long input, with an empty message standing for
 * success.
 */
#include "cli/JsonText.h"

#include <string>

#include <gtest/gtest.h>

namespace korvi {
namespace {

std::string Parse(const std::string& text, Json& value) {
    return ParseJsonText({reinterpret_cast<const std::uint8_t*>(text.data()), text.size()}, value);
}

std::string Nested(int depth) { return std::string(static_cast<std::size_t>(depth), '[') + std::string(static_cast<std::size_t>(depth), ']'); }

TEST(JsonText, TakesNestingUpToTheLimitAndRefusesOneLevelMore) {
    Json value;
    EXPECT_EQ(Parse(Nested(kMaxJsonDepth), value), "");
    // With a limit of 8, the ninth opening bracket is the first one too deep, and it stands in
    // column 9.
    EXPECT_EQ(Parse(Nested(kMaxJsonDepth + 1), value), "bad JSON at line 1, column 9: nested deeper than 8 levels");
    EXPECT_EQ(Parse(Nested(50000), value), "bad JSON at line 1, column 9: nested deeper than 8 levels");
}

TEST(JsonText, AKeyMayRecurInAnotherObjectButNotInTheSame) {
    Json value;
    EXPECT_EQ(Parse(R"({"a": {"a": 1}, "b": [{"a": 2}, {"a": 3}]})", value), "");
    EXPECT_EQ(value["b"][1]["a"], 3);
    // The second line starts with a space, so column 4 is the closing quote of the repeated key.
    EXPECT_EQ(Parse("{\"a\": {\"x\": 1},\n \"a\": 2}", value), "bad JSON at line 2, column 4: duplicate key \"a\"");
}

TEST(JsonText, GivesThePlaceOfSyntaxErrorsAndOverflowsWithoutTheParsersTag) {
    Json value;
    // Column 13 is the brace after the number: the place reported is where the number ended, not
    // where it began.
    EXPECT_EQ(Parse("{\n  \"a\": 1e400}", value), "bad JSON at line 2, column 13: number overflow parsing '1e400'");
    EXPECT_EQ(Parse("{\"a\": -1e309}", value), "bad JSON at line 1, column 13: number overflow parsing '-1e309'");
    const std::string message = [&] {
        Json v;
        return Parse("{\"a\": tru}", v);
    }();
    EXPECT_EQ(message.rfind("bad JSON at line 1, column 10: syntax error while parsing value", 0), 0u) << message;
    EXPECT_EQ(message.find("[json.exception"), std::string::npos) << message;
}

TEST(JsonText, CutsALongReasonAndEscapesWhatItQuotes) {
    Json value;
    const std::string message = Parse("{\"" + std::string(1'000'000, 'k'), value);
    EXPECT_LT(message.size(), 300u);
    // The ellipsis takes three bytes in UTF-8, hence the last three.
    EXPECT_EQ(message.substr(message.size() - 3), "…");
    EXPECT_EQ(Parse("{\"\x1b\": 1, \"\x1b\": 2}", value).find('\x1b'), std::string::npos);
}

}  // namespace
}  // namespace korvi
