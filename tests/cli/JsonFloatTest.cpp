/*
 * Checks that a float written to JSON text and read back keeps its bits, that decimal values give
 * short text, and that NaN and the infinities travel as named strings. ThroughJsonText makes the
 * round trip; the parameterised cases feed it awkward values and a sweep feeds it a stride of bit
 * patterns. The remaining tests pin exact texts, including those of FloatText, which also labels
 * failures.
 */
#include "cli/JsonFloat.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

#include <gtest/gtest.h>

#include "cli/FloatText.h"

namespace korvi {
namespace {

/// v written into a JSON document as text and read back as a float.
float ThroughJsonText(float v) {
    const Json written = Json::array({FloatToJson(v)});
    const Json read = Json::parse(written.dump());
    // JSON has no number for infinity or NaN, so these arrive as strings; the dereference relies
    // on the text being one of the three known names.
    if (read[0].is_string()) return *NonFiniteFromText(read[0].get<std::string>());
    return static_cast<float>(read[0].get<double>());
}

class FloatThroughJson : public ::testing::TestWithParam<float> {};

TEST_P(FloatThroughJson, ReadsBackBitForBit) {
    const float v = GetParam();
    // Bits are compared because == would accept 0.0f for -0.0f.
    EXPECT_EQ(std::bit_cast<std::uint32_t>(ThroughJsonText(v)), std::bit_cast<std::uint32_t>(v)) << FloatText(v);
}

INSTANTIATE_TEST_SUITE_P(
    AwkwardValues, FloatThroughJson,
    ::testing::Values(0.0f, -0.0f, 0.1f, 1.0f / 3.0f, 8.7f, 0.93f, -10.0f, 1.74f, 16777217.0f,
                      std::numeric_limits<float>::denorm_min(), -std::numeric_limits<float>::denorm_min(),
                      std::numeric_limits<float>::min(), std::numeric_limits<float>::max(),
                      -std::numeric_limits<float>::max(), std::numeric_limits<float>::epsilon(),
                      std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity()));

TEST(FloatToJson, SpreadOfBitPatternsReadsBackExactly) {
    // A stride through every finite bit pattern, both signs, all exponents.
    int checked = 0;
    // The counter is 64 bits wide because the bound, 2^32, does not fit in 32.
    for (std::uint64_t bits = 1; bits < 0x1'0000'0000ULL; bits += 40'009) {
        const float v = std::bit_cast<float>(static_cast<std::uint32_t>(bits));
        if (!std::isfinite(v)) continue;
        ASSERT_EQ(std::bit_cast<std::uint32_t>(ThroughJsonText(v)), static_cast<std::uint32_t>(bits));
        ++checked;
    }
    // The loop visits 107,351 patterns; about 1 in 256 is infinite or NaN, which leaves some
    // 106,900.
    EXPECT_GT(checked, 100'000);
}

TEST(FloatToJson, WritesShortTextForDecimalValues) {
    EXPECT_EQ(Json(FloatToJson(8.7f)).dump(), "8.7");
    EXPECT_EQ(Json(FloatToJson(0.04f)).dump(), "0.04");
    EXPECT_EQ(Json(FloatToJson(-10.0f)).dump(), "-10.0");
}

TEST(FloatToJson, WritesNonFiniteValuesAsNamedStrings) {
    EXPECT_EQ(FloatToJson(std::numeric_limits<float>::quiet_NaN()), "NaN");
    EXPECT_EQ(FloatToJson(std::numeric_limits<float>::infinity()), "Infinity");
    EXPECT_EQ(FloatToJson(-std::numeric_limits<float>::infinity()), "-Infinity");
}

TEST(NonFiniteFromText, KnowsOnlyTheThreeNames) {
    EXPECT_TRUE(std::isnan(*NonFiniteFromText("NaN")));
    EXPECT_EQ(*NonFiniteFromText("Infinity"), std::numeric_limits<float>::infinity());
    EXPECT_EQ(*NonFiniteFromText("-Infinity"), -std::numeric_limits<float>::infinity());
    for (const char* other : {"nan", "inf", "Inf", "", "1.5", "-NaN"}) EXPECT_FALSE(NonFiniteFromText(other)) << other;
}

TEST(FloatText, IsTheShortestTextThatReadsBack) {
    EXPECT_EQ(FloatText(0.93f), "0.93");
    EXPECT_EQ(FloatText(-10.0f), "-10");
    EXPECT_EQ(FloatText(2500.0f), "2500");
    EXPECT_EQ(FloatText(1.0f / 3.0f), "0.33333334");
}

}  // namespace
}  // namespace korvi
