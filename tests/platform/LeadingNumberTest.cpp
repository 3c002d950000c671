/*
 * Checks two parsers that read a number from the start of a text and ignore what follows it: one
 * for decimal numbers, one for whole numbers. Each returns a status, a value and the length used.
 * Tables of texts feed the status and value checks, and a separate test covers the length.
 */
#include "platform/LeadingNumber.h"

#include <gtest/gtest.h>

#include <string>

namespace korvi {
namespace {

struct Case {
    std::string text;
    NumberStatus status;
    // The expected value, which is 0 in the tables whenever the status is not Found.
    double value;
};

class LeadingNumberTest : public ::testing::TestWithParam<Case> {};

TEST_P(LeadingNumberTest, ReadsTheNumberAtTheStart) {
    const LeadingNumber got = ParseLeadingNumber(GetParam().text);
    EXPECT_EQ(got.status, GetParam().status) << GetParam().text;
    EXPECT_DOUBLE_EQ(got.value, GetParam().value) << GetParam().text;
}

// The number ends where the text stops fitting: "2e+" gives 2 because an exponent without digits
// is not part of it, "0x1A" gives 0 because hexadecimal is not read, and "1,5" stops at the comma.
// Words such as inf and nan count as missing. A value too small, such as 1e-400, is out of range
// just like one too large.
INSTANTIATE_TEST_SUITE_P(
    Texts, LeadingNumberTest,
    ::testing::Values(Case{"8.7", NumberStatus::Found, 8.7}, Case{"  23.0", NumberStatus::Found, 23.0},
                      Case{"\t-10", NumberStatus::Found, -10}, Case{"+0.5", NumberStatus::Found, 0.5},
                      Case{"-.25", NumberStatus::Found, -0.25}, Case{"5.", NumberStatus::Found, 5},
                      Case{"1e3", NumberStatus::Found, 1000}, Case{"2.5E-2 W", NumberStatus::Found, 0.025},
                      Case{"2e", NumberStatus::Found, 2}, Case{"2e+", NumberStatus::Found, 2},
                      Case{"12.5abc", NumberStatus::Found, 12.5}, Case{"0x1A", NumberStatus::Found, 0},
                      Case{"1,5", NumberStatus::Found, 1}, Case{"", NumberStatus::Missing, 0},
                      Case{"?", NumberStatus::Missing, 0}, Case{"-", NumberStatus::Missing, 0},
                      Case{".", NumberStatus::Missing, 0}, Case{"inf", NumberStatus::Missing, 0},
                      Case{"-Infinity", NumberStatus::Missing, 0}, Case{"nan", NumberStatus::Missing, 0},
                      Case{"e5", NumberStatus::Missing, 0}, Case{"1e400", NumberStatus::OutOfRange, 0},
                      Case{"-1e309", NumberStatus::OutOfRange, 0}, Case{"1e-400", NumberStatus::OutOfRange, 0},
                      Case{std::string(400, '9'), NumberStatus::OutOfRange, 0}));

class LeadingIntegerTest : public ::testing::TestWithParam<Case> {};

TEST_P(LeadingIntegerTest, ReadsTheWholeNumberAtTheStart) {
    const LeadingNumber got = ParseLeadingInteger(GetParam().text);
    EXPECT_EQ(got.status, GetParam().status) << GetParam().text;
    EXPECT_DOUBLE_EQ(got.value, GetParam().value) << GetParam().text;
}

// The range is that of a 32-bit signed integer: 2147483647 is found and 2147483648 is not. A
// fraction is cut off rather than rounded, so "4.9" gives 4, and a sign must touch its digits.
INSTANTIATE_TEST_SUITE_P(
    Texts, LeadingIntegerTest,
    ::testing::Values(Case{"12", NumberStatus::Found, 12}, Case{"  -3x", NumberStatus::Found, -3},
                      Case{"+7", NumberStatus::Found, 7}, Case{"4.9", NumberStatus::Found, 4},
                      Case{"-2147483648", NumberStatus::Found, -2147483648.0},
                      Case{"2147483647", NumberStatus::Found, 2147483647.0},
                      Case{"2147483648", NumberStatus::OutOfRange, 0},
                      Case{"99999999999999999999999", NumberStatus::OutOfRange, 0},
                      Case{"abc", NumberStatus::Missing, 0}, Case{"- 1", NumberStatus::Missing, 0}));

// The length includes leading blanks and the sign: two blanks and the six characters of "-2.5e3"
// make 8. An out-of-range number still reports all its characters, and a missing one reports 0.
TEST(LeadingNumber, GivesTheLengthTheNumberTook) {
    EXPECT_EQ(ParseLeadingNumber("  -2.5e3 W").length, 8u);
    EXPECT_EQ(ParseLeadingNumber("2e+").length, 1u);
    EXPECT_EQ(ParseLeadingNumber("1e400").length, 5u);
    EXPECT_EQ(ParseLeadingNumber("?").length, 0u);
    EXPECT_EQ(ParseLeadingInteger(" +12.5").length, 4u);
    EXPECT_EQ(ParseLeadingInteger("99999999999").length, 11u);
    EXPECT_EQ(ParseLeadingInteger("x").length, 0u);
}

}  // namespace
}  // namespace korvi
