/*
 * Checks the conversion between UTF-8 and GBK, the storing of GBK text in fixed-width fields, and
 * the reading of a boundary kind from such a field. The parts build on each other: text is
 * converted, cut to whole characters and zero-padded by StoreField, then read back up to the first
 * NUL or the field width. Cuts and searches must respect two-byte characters, because a byte pair
 * can look like another character when read out of step.
 */
#include "model/GbkText.h"

#include <gtest/gtest.h>

#include <cstring>

#include "model/BoundaryKind.h"

namespace korvi {
namespace {

TEST(GbkText, ConvertsChineseBothWays) {
    const std::string gbk = Utf8ToGbk("钢筋混凝土");
    EXPECT_EQ(gbk.size(), 10u);
    EXPECT_EQ(static_cast<unsigned char>(gbk[0]), 0xB8);  // 钢 = B8 D6
    EXPECT_EQ(static_cast<unsigned char>(gbk[1]), 0xD6);
    EXPECT_EQ(GbkToUtf8(gbk), "钢筋混凝土");
    // A question mark in the source has to survive as itself, although the same character also
    // stands in for what GBK cannot express.
    EXPECT_EQ(GbkToUtf8(Utf8ToGbk("Tf=20 ? ab")), "Tf=20 ? ab");
}

TEST(GbkText, CutsAtACharacterBoundary) {
    const std::string gbk = Utf8ToGbk("a钢筋");  // 1 + 2 + 2 bytes
    // Byte 4 is the first half of 筋, so the cut falls back to 3 bytes instead of leaving half a
    // character.
    EXPECT_EQ(CutGbk(gbk, 4).size(), 3u);
    EXPECT_EQ(CutGbk(gbk, 5).size(), 5u);
    EXPECT_EQ(CutGbk(gbk, 0).size(), 0u);
    EXPECT_EQ(Utf8ToGbk("a钢筋", 4), Utf8ToGbk("a钢"));
}

TEST(GbkText, StoreFieldKeepsRoomForTheTerminatorAndZeroesTheRest) {
    char field[6];
    // Filling with x first makes the zeros checked below provably StoreField's own work.
    std::memset(field, 'x', sizeof field);
    StoreField(field, sizeof field, Utf8ToGbk("钢筋混"));  // 6 bytes do not fit with a NUL
    EXPECT_EQ(FieldBytes(field, sizeof field), Utf8ToGbk("钢筋"));
    EXPECT_EQ(field[4], 0);
    EXPECT_EQ(field[5], 0);
}

TEST(GbkText, FieldBytesStopsAtTheFirstNulOrTheWidth) {
    const char full[3] = {'a', 'b', 'c'};
    EXPECT_EQ(FieldBytes(full, 3), "abc");
    const char shortText[4] = {'a', 0, 'c', 0};
    EXPECT_EQ(FieldBytes(shortText, 4), "a");
}

TEST(GbkText, ReplacesBytesThatAreNotGbk) {
    // The literal is split because b is a hex digit and would otherwise be read as part of the
    // escape.
    EXPECT_EQ(GbkToUtf8(std::string("a\xFF" "b", 3)), "a\xEF\xBF\xBD" "b");
    EXPECT_EQ(GbkToUtf8(std::string("\xB8", 1)), "\xEF\xBF\xBD");  // a lead byte without trail
}

TEST(GbkText, DropsInvalidUtf8AndReplacesCharactersGbkLacks) {
    // The two failures differ: a broken sequence vanishes, while a valid character without a GBK
    // code becomes a single question mark.
    EXPECT_EQ(Utf8ToGbk("a\xC3"), "a");
    EXPECT_EQ(Utf8ToGbk("😀b"), "?b");
}

struct KindCase {
    const char* utf8;
    BoundaryKind kind;
};

class KindFromTextTest : public ::testing::TestWithParam<KindCase> {};

TEST_P(KindFromTextTest, ClassifiesByCharacters) {
    // Ten bytes of text and a NUL. The variant with four spaces needs 12 bytes, so it is stored as
    // 内, the spaces and 部边, and must still be classified.
    char field[11] = {};
    StoreField(field, sizeof field, Utf8ToGbk(GetParam().utf8));
    EXPECT_EQ(KindFromText(field, sizeof field), GetParam().kind);
}

// Mixed texts fix the precedence: 内 wins over the numerals, and 二 wins over 三.
INSTANTIATE_TEST_SUITE_P(Texts, KindFromTextTest,
                         ::testing::Values(KindCase{"第三类边界", ThirdKind}, KindCase{"第二类边界", SecondKind},
                                           KindCase{"第一类边界", FirstKind}, KindCase{"内  部边界", Internal},
                                           KindCase{"内    部边界", Internal}, KindCase{"二", SecondKind},
                                           KindCase{"一二三内", Internal}, KindCase{"二三", SecondKind},
                                           KindCase{"边界", Undefined}, KindCase{"", Undefined},
                                           KindCase{"?", Undefined}));

TEST(KindFromText, IgnoresByteSequencesThatStraddleTwoCharacters) {
    // 一 is D2 BB in GBK. The two characters C8 D2 and BB A1 hold those bytes in their middle,
    // which must not be read as 一.
    const char field[11] = {'\xC8', '\xD2', '\xBB', '\xA1', 0};
    const std::u32string cps = GbkToCodePoints(FieldBytes(field, 11));
    ASSERT_EQ(cps.size(), 2u);
    EXPECT_EQ(cps.find(U'一'), std::u32string::npos);
    EXPECT_EQ(KindFromText(field, 11), Undefined);
}

TEST(KindFromText, ReadsNoFurtherThanTheFieldWidth) {
    // The first field is full and has no NUL, so reading on would reach 二 in the second and
    // wrongly give SecondKind.
    char fields[2][3] = {{'a', 'b', 'c'}, {}};
    StoreField(fields[1], 3, Utf8ToGbk("二"));
    EXPECT_EQ(KindFromText(fields[0], 3), Undefined);
}

}  // namespace
}  // namespace korvi
