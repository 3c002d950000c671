/*
 * Checks how SetInternalBoundaries finds rectangle sides that touch a live neighbour and turns
 * them internal. The parameterised test builds a table from each case's boxes, gives every side
 * third-kind values, runs the function and compares each side with a copy taken before. A second
 * run must report no change, so the result is stable. Two separate tests cover deleted slots and
 * sides whose kind is already internal but whose text is not.
 */
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <vector>

#include "editing/InternalBoundaries.h"
#include "model/BoundaryKind.h"
#include "model/GbkText.h"
#include "support/SectionOnMesh.h"

namespace korvi {
namespace {

// Two opposite corners, with x1 below x2 and y1 below y2 in the cases here, so that x1 is the left
// side and y1 the bottom.
struct Box {
    float x1, y1, x2, y2;
};

/// The sides of each rectangle that must end up internal, left, bottom, right, top.
using Internals = std::array<bool, 4>;

// The two vectors run in parallel: the test reads internal[i] for every box i, so a case needs one
// Internals entry per box or the read goes out of bounds.
struct ContactCase {
    const char* name;
    std::vector<Box> boxes;
    std::vector<Internals> internal;
};

// GoogleTest finds this overload through the argument's namespace and prints the case name in its
// messages instead of the raw bytes of the struct.
void PrintTo(const ContactCase& c, std::ostream* os) { *os << c.name; }

class InternalBoundariesTest : public ::testing::TestWithParam<ContactCase> {};

// Every side starts as a third-kind side with its own values; the sides that become internal
// keep those values and get the internal kind text, the others are left exactly as they were.
TEST_P(InternalBoundariesTest, MarksTouchingSidesAndKeepsTheOthers) {
    const ContactCase& c = GetParam();
    auto ws = std::make_unique<TempField>();
    for (const Box& b : c.boxes) {
        const int i = test::AddRect(*ws, b.x1, b.y1, b.x2, b.y2, 1, 1);
        for (int s = Left; s <= Top; ++s) {
            // The numbers differ by side and by slot, so a value copied from the wrong place shows
            // up: side Top of rectangle 1 gets 23 and 9.
            test::SetSide(*ws, i, s, ThirdKind, 20.0f + static_cast<float>(s), 8.0f + static_cast<float>(i));
            StoreField(ws->Rects.Item(i).KindText[s], kKindTextBytes, Utf8ToGbk("第三类边界"));
            StoreField(ws->Rects.Item(i).AlphaText[s], kAlphaTextBytes, "8.7");
        }
    }
    // A full copy of the table, since the call below changes it in place.
    const Rect before = ws->Rects;
    bool anyInternal = false;
    // Every side starts as third kind, so each side expected to be internal is a real change and
    // the function must return true if there is at least one.
    for (const Internals& sides : c.internal)
        for (bool s : sides) anyInternal |= s;

    EXPECT_EQ(SetInternalBoundaries(ws->Rects), anyInternal);
    for (std::size_t i = 0; i < c.boxes.size(); ++i) {
        const int slot = static_cast<int>(i);
        const RectItem& r = ws->Rects.Item(slot);
        const RectItem& was = before.Item(slot);
        for (int s = Left; s <= Top; ++s) {
            SCOPED_TRACE(testing::Message() << "rectangle " << i << " side " << s);
            EXPECT_EQ(r.Kind[s], c.internal[i][static_cast<std::size_t>(s)] ? Internal : ThirdKind);
            EXPECT_EQ(FieldToUtf8(r.KindText[s], kKindTextBytes),
                      c.internal[i][static_cast<std::size_t>(s)] ? "内  部边界" : "第三类边界");
            // Conditions survive on internal sides too; only the kind and its text may differ from
            // the copy.
            EXPECT_EQ(r.Alpha[s], was.Alpha[s]);
            EXPECT_EQ(r.Temp[s], was.Temp[s]);
            EXPECT_EQ(r.Flux[s], was.Flux[s]);
            EXPECT_EQ(FieldToUtf8(r.AlphaText[s], kAlphaTextBytes), "8.7");
        }
        EXPECT_EQ(r.X1, was.X1);
        EXPECT_EQ(r.Y2, was.Y2);
    }
    // A second run finds nothing left to change.
    EXPECT_FALSE(SetInternalBoundaries(ws->Rects));
}

constexpr Internals kNone{false, false, false, false};

// Contact needs a shared stretch of edge, not a shared point. In partly_overlapping_side the edges
// at x = 100 share only y = 50 to 100, yet both whole sides become internal. The corner case
// shares just the point (100, 100), and a gap of 0.001 is already too wide. The case names become
// part of the test names, so they must be unique and use only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, InternalBoundariesTest,
    ::testing::Values(ContactCase{"side_by_side",
                                  {{0, 0, 100, 100}, {100, 0, 200, 100}},
                                  {{false, false, true, false}, {true, false, false, false}}},
                      ContactCase{"narrow_standing_on_wide",
                                  {{100, 100, 200, 200}, {0, 0, 300, 100}},
                                  {{false, true, false, false}, {false, false, false, true}}},
                      ContactCase{"corner_contact_only", {{0, 0, 100, 100}, {100, 100, 200, 200}}, {kNone, kNone}},
                      ContactCase{"a_hair_apart", {{0, 0, 100, 100}, {100.001f, 0, 200, 100}}, {kNone, kNone}},
                      ContactCase{"partly_overlapping_side",
                                  {{0, 0, 100, 100}, {100, 50, 200, 300}},
                                  {{false, false, true, false}, {true, false, false, false}}},
                      ContactCase{"one_above_another",
                                  {{0, 100, 100, 200}, {0, 0, 100, 100}},
                                  {{false, true, false, false}, {false, false, false, true}}},
                      ContactCase{
                          "three_in_a_row",
                          {{0, 0, 100, 100}, {100, 0, 200, 100}, {200, 0, 300, 100}},
                          {{false, false, true, false}, {true, false, true, false}, {true, false, false, false}}},
                      ContactCase{"apart", {{0, 0, 100, 100}, {150, 0, 200, 100}}, {kNone, kNone}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(InternalBoundaries, DeletedRectanglesTouchNothing) {
    auto ws = std::make_unique<TempField>();
    test::AddRect(*ws, 0, 0, 100, 100, 1, 1);
    test::AddRect(*ws, 100, 0, 200, 100, 1, 1);
    // The boxes are those of side_by_side, where the sides at x = 100 would become internal; only
    // the deletion makes the difference. Both sides must keep the kind they had from AddRect.
    ws->Rects.MarkDeleted(1);
    EXPECT_FALSE(SetInternalBoundaries(ws->Rects));
    EXPECT_EQ(ws->Rects.Item(0).Kind[Right], FirstKind);
    EXPECT_EQ(ws->Rects.Item(1).Kind[Left], FirstKind);
}

TEST(InternalBoundaries, AnInternalSideWithAnotherTextGetsTheInternalText) {
    auto ws = std::make_unique<TempField>();
    test::AddRect(*ws, 0, 0, 100, 100, 1, 1);
    test::AddRect(*ws, 100, 0, 200, 100, 1, 1);
    for (int i = 0; i < 2; ++i)
        for (int s = Left; s <= Top; ++s) test::SetSide(*ws, i, s, Internal);
    // Both touching sides already have the internal kind, so a check of the kind alone would pass
    // over this side and leave the "x" in place.
    StoreField(ws->Rects.Item(0).KindText[Right], kKindTextBytes, "x");
    EXPECT_TRUE(SetInternalBoundaries(ws->Rects));
    EXPECT_EQ(FieldToUtf8(ws->Rects.Item(0).KindText[Right], kKindTextBytes), "内  部边界");
}

}  // namespace
}  // namespace korvi
