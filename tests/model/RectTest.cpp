/*
 * Checks the rectangle table: its stored layout, adding rectangles from two screen points, hit
 * tests, and the boxes occupied by labels and curves beside a side. Screen points become world
 * millimetres through the view, with x = (px + ViewLeft) · Scale and y = (ViewTop − py) · Scale,
 * and Add then snaps them to 10 mm. Hit tests and boxes go the other way, from world to screen,
 * and cut fractions toward zero. Slots are only appended; deleting one marks it and leaves the
 * count alone.
 */
#include "model/Rect.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "model/BoundaryKind.h"
#include "model/GbkText.h"

namespace korvi {
namespace {

// Scale is in millimetres per pixel, while ViewLeft and ViewTop are in pixels.
ViewGeometry ViewAt(float scale, int viewLeft, int viewTop) {
    ViewGeometry v;
    v.Scale = scale;
    v.ViewLeft = viewLeft;
    v.ViewTop = viewTop;
    return v;
}

TEST(RectItemLayout, IsThe276ByteFileRecord) {
    // The offsets themselves are checked at compile time beside the declaration.
    EXPECT_EQ(sizeof(RectItem), 276u);
    // 500 records of 276 bytes, and below them three flag bytes for each of the 500 slots.
    EXPECT_EQ(sizeof(Rect::Items), 138000u);
    EXPECT_EQ(sizeof(Rect::SlotFlags), 1500u);
}

struct SnapCase {
    float in;
    float out;
};

class SnapTo10mmTest : public ::testing::TestWithParam<SnapCase> {};

// The rule is to add 5, divide by 10, drop the fraction and multiply by 10. So 1235 gives 1240,
// but −16 gives −11, then −1, then −10, and −104 gives −99 and finally −90. Negative values
// therefore do not mirror the positive ones.
TEST_P(SnapTo10mmTest, RoundsHalvesUpAndTruncatesNegativesTowardZero) {
    EXPECT_EQ(SnapTo10mm(GetParam().in), GetParam().out);
}

INSTANTIATE_TEST_SUITE_P(Values, SnapTo10mmTest,
                         ::testing::Values(SnapCase{0, 0}, SnapCase{4.9f, 0}, SnapCase{5.0f, 10}, SnapCase{1234, 1230},
                                           SnapCase{1235, 1240}, SnapCase{-4, 0}, SnapCase{-5, 0}, SnapCase{-14, 0},
                                           SnapCase{-16, -10}, SnapCase{-26, -20}, SnapCase{-104, -90}));

class RectTableTest : public ::testing::Test {
protected:
    std::unique_ptr<Rect> table = std::make_unique<Rect>();
    MaterialCatalogue catalogue = MaterialCatalogue::Default();
};

TEST_F(RectTableTest, AddConvertsScreenCornersToSnappedWorldCoordinates) {
    // Scale 2 mm per pixel, the client area's left edge at world pixel 10, top at pixel 300.
    const ViewGeometry view = ViewAt(2.0f, 10, 300);
    // The second point lies right of and above the first on the screen, and since world y grows
    // upward it gives the larger x and y.
    const int slot = table->Add(40, 250, 92, 200, view, 3, catalogue);
    ASSERT_EQ(slot, 0);
    const RectItem& r = table->Item(0);
    EXPECT_EQ(r.X1, 100.0f);  // (40 + 10) · 2
    EXPECT_EQ(r.X2, 200.0f);  // (92 + 10) · 2 = 204 → 200
    EXPECT_EQ(r.Y1, 100.0f);  // (300 − 250) · 2
    EXPECT_EQ(r.Y2, 200.0f);
}

TEST_F(RectTableTest, AddSnapsNegativeWorldValuesTowardZero) {
    const ViewGeometry view = ViewAt(1.0f, -100, -50);
    // The second point lies left of and below the first, yet X1 stays the first point's value. Add
    // does not sort the corners, so X1 may exceed X2 and Y1 may exceed Y2.
    ASSERT_EQ(table->Add(86, 64, 84, 66, view, 1, catalogue), 0);
    const RectItem& r = table->Item(0);
    EXPECT_EQ(r.X1, 0.0f);     // −14
    EXPECT_EQ(r.X2, -10.0f);   // −16
    EXPECT_EQ(r.Y1, -100.0f);  // −114
    EXPECT_EQ(r.Y2, -110.0f);  // −116
}

TEST_F(RectTableTest, AddFillsANewRectangleWithTheCurrentMaterialAndInternalSides) {
    const ViewGeometry view = ViewAt(1.0f, 0, 600);
    // Takes slot 0 so that the checks run on slot 1, where the slot index and the tags differ from
    // zero.
    table->Add(0, 500, 100, 400, view, 1, catalogue);
    const int slot = table->Add(100, 500, 200, 400, view, 4, catalogue);
    ASSERT_EQ(slot, 1);
    EXPECT_EQ(table->Count, 2);
    // Slot i owns bytes 3i to 3i + 2, so slot 1 has bytes 3 to 5: the deleted mark first, then the
    // two tags.
    EXPECT_EQ(table->SlotFlags[3], 0);  // live
    EXPECT_EQ(table->SlotFlags[4], 2);  // (i + 1) mod 256
    EXPECT_EQ(table->SlotFlags[5], 1);  // i mod 256
    const RectItem& r = table->Item(1);
    EXPECT_EQ(r.NX, 1);
    EXPECT_EQ(r.NY, 1);
    EXPECT_EQ(r.Material, 4);
    EXPECT_EQ(r.PenStyle, 0);
    // The catalogue name comes padded with spaces, and the padding is stored with it.
    EXPECT_EQ(FieldToUtf8(r.Name, kNameBytes), "聚苯板        ");
    EXPECT_FLOAT_EQ(r.Conductivity, 0.04f);
    EXPECT_FLOAT_EQ(r.Density, 16.0f);
    EXPECT_EQ(r.SpecificHeat, 0.0f);
    for (int s = 0; s < 4; ++s) {
        // Kind and its text are stored separately and must agree, so a new side needs both set to
        // internal.
        EXPECT_EQ(FieldToUtf8(r.KindText[s], kKindTextBytes), "内  部边界");
        EXPECT_STREQ(r.AlphaText[s], "?");
        EXPECT_EQ(r.Kind[s], Internal);
        EXPECT_EQ(r.Alpha[s], 0.0f);
        EXPECT_EQ(r.Temp[s], 0.0f);
        EXPECT_EQ(r.Flux[s], 0.0f);
        EXPECT_EQ(r.HeatFlowFlag[s], 0);
        EXPECT_EQ(r.LengthFlag[s], 0);
    }
    EXPECT_EQ(r.ResistanceFlag, 0);
}

TEST_F(RectTableTest, AddClearsWhatAnEarlierUseOfTheSlotLeft) {
    table->Count = 0;
    // Fills the whole record with a non-zero pattern, as if an earlier rectangle had used it. The
    // unused bytes and the end of the name must be zero afterwards, not just the fields Add
    // assigns.
    std::memset(&table->Item(0), 0x5A, sizeof(RectItem));
    table->Add(0, 100, 10, 0, ViewAt(1.0f, 0, 100), 2, catalogue);
    const RectItem& r = table->Item(0);
    EXPECT_EQ(r.Unused1[0], 0);
    EXPECT_EQ(r.Unused2[1], 0);
    EXPECT_EQ(r.Name[kNameBytes - 1], 0);
}

TEST_F(RectTableTest, AddRefusesARectangleWhenEverySlotIsUsed) {
    const ViewGeometry view = ViewAt(1.0f, 0, 600);
    // ASSERT ends the test at the first wrong slot number instead of reporting up to 500 failures.
    for (int i = 0; i < Rect::MaxRect; ++i) ASSERT_EQ(table->Add(0, 100, 10, 90, view, 1, catalogue), i);
    EXPECT_EQ(table->Add(0, 100, 10, 90, view, 1, catalogue), -1);
    EXPECT_EQ(table->AppendSlot(), -1);
    // A refused rectangle must not raise the count, or the table would claim a slot beyond its
    // end.
    EXPECT_EQ(table->Count, Rect::MaxRect);
    // The tags are single bytes, so for slot 499 they hold 500 − 256 = 244 and 499 − 256 = 243.
    EXPECT_EQ(table->SlotFlags[3 * 499 + 1], 500 % 256);  // tags wrap at 256
    EXPECT_EQ(table->SlotFlags[3 * 499 + 2], 499 % 256);
}

TEST_F(RectTableTest, AddWithPointsCloserThanTheSnapGivesAnEmptyRectangle) {
    // x 10 and 13 both snap to 10, and the world y values 0 and 2 both snap to 0. The rectangle is
    // still added, so a caller that does not want empty ones has to check.
    ASSERT_EQ(table->Add(10, 100, 13, 98, ViewAt(1.0f, 0, 100), 1, catalogue), 0);
    EXPECT_EQ(table->Item(0).X1, table->Item(0).X2);
    EXPECT_EQ(table->Item(0).Y1, table->Item(0).Y2);
}

/// A table holding one rectangle with the given edges.
std::unique_ptr<Rect> TableWithOneRect(float x1, float y1, float x2, float y2) {
    auto table = std::make_unique<Rect>();
    RectItem& r = table->Item(table->AppendSlot());
    r.X1 = x1;
    r.Y1 = y1;
    r.X2 = x2;
    r.Y2 = y2;
    return table;
}

struct HitCase {
    int px, py;
    int expected;
};

class HitTestTest : public ::testing::TestWithParam<HitCase> {};

TEST_P(HitTestTest, IncludesTheOutline) {
    const auto table = TableWithOneRect(100, 100, 200, 300);
    // At scale 1 with ViewTop 600 the rectangle covers client x 100..200 and y 300..500.
    EXPECT_EQ(table->HitTest(0, GetParam().px, GetParam().py, ViewAt(1.0f, 0, 600)), GetParam().expected);
}

// Points on the edges and corners count as hits, and one pixel further out on each of the four
// sides does not.
INSTANTIATE_TEST_SUITE_P(Pixels, HitTestTest,
                         ::testing::Values(HitCase{150, 400, 1}, HitCase{100, 300, 1}, HitCase{200, 500, 1},
                                           HitCase{100, 500, 1}, HitCase{99, 400, 0}, HitCase{201, 400, 0},
                                           HitCase{150, 299, 0}, HitCase{150, 501, 0}));

TEST_F(RectTableTest, HitTestTruncatesFractionalCornersTowardZero) {
    table->AppendSlot();
    RectItem& r = table->Item(0);
    r.X1 = 101;
    r.X2 = 203;
    r.Y1 = 101;
    r.Y2 = 203;
    const ViewGeometry view = ViewAt(2.0f, 0, 300);  // x: 50.5 → 50, 101.5 → 101; y: 249.5 → 249, 198.5 → 198
    EXPECT_EQ(table->HitTest(0, 50, 249, view), 1);
    EXPECT_EQ(table->HitTest(0, 101, 198, view), 1);
    // Rounding to the nearest pixel would turn 101.5 into 102 and 249.5 into 250, and both misses
    // would become hits.
    EXPECT_EQ(table->HitTest(0, 102, 200, view), 0);
    EXPECT_EQ(table->HitTest(0, 60, 250, view), 0);
}

TEST_F(RectTableTest, ContainsIsInclusiveAndDeletedSlotsStillAnswer) {
    table->AppendSlot();
    RectItem& r = table->Item(0);
    r.X1 = 0;
    r.X2 = 100;
    r.Y1 = -50;
    r.Y2 = 50;
    // Neither Contains nor HitTest looks at the deleted mark, so a loop over the slots has to skip
    // deleted ones itself.
    table->MarkDeleted(0);
    EXPECT_EQ(table->Contains(0, 0, -50), 1);
    EXPECT_EQ(table->Contains(0, 100, 50), 1);
    EXPECT_EQ(table->Contains(0, 50, 0), 1);
    // Contains compares world millimetres without rounding, so a hundredth beyond the edge is
    // already outside.
    EXPECT_EQ(table->Contains(0, 100.01f, 0), 0);
    EXPECT_EQ(table->Contains(0, 50, -50.01f), 0);
    EXPECT_EQ(table->HitTest(0, 50, 550, ViewAt(1.0f, 0, 600)), 1);
    EXPECT_EQ(table->LiveCount(), 0);
    EXPECT_EQ(table->Count, 1);
}

// Selects which of the three box methods a case calls, so one table of cases can serve them all.
enum class Box { Label, FlowCurve, TempCurve };

// When present is false the method must return no box, and expected is ignored.
struct BoxCase {
    Box box;
    BoundaryKind kind;
    int side;
    bool present;
    PixelRect expected;
};

class LabelBoxTest : public ::testing::TestWithParam<BoxCase> {};

TEST_P(LabelBoxTest, PlacesTheBoxBesideTheSide) {
    auto table = TableWithOneRect(100, 100, 200, 300);
    RectItem& r = table->Item(0);
    const BoxCase& c = GetParam();
    // Sets the kind of the tested side alone, since that decides whether a box exists and, for
    // labels, how wide it is.
    r.Kind[c.side] = c.kind;
    // Corners on the screen: sx1 100, sx2 200, sy1 500, sy2 300, mid 400.
    const ViewGeometry view = ViewAt(1.0f, 0, 600);
    std::optional<PixelRect> box;
    switch (c.box) {
        case Box::Label: box = table->LabelBox(0, c.side, view); break;
        case Box::FlowCurve: box = table->FlowCurveBox(0, c.side, view); break;
        case Box::TempCurve: box = table->TempCurveBox(0, c.side, view); break;
    }
    // ASSERT leaves the test when the box is missing, before an empty optional would be
    // dereferenced below.
    ASSERT_EQ(box.has_value(), c.present);
    if (c.present) {
        EXPECT_EQ(*box, c.expected);
    }
}

// Labels are 16 pixels high and 7 wide per character: 56 for the first and second kinds, 147 for
// the third and for Undefined. Flow curves take 182 × 48 and temperature curves 127 × 48. On the
// right a label starts 5 pixels from the side and a curve 3. The left label for the third kind
// runs from 100 − 147 = −47, so boxes may reach outside the window.
INSTANTIATE_TEST_SUITE_P(
    Boxes, LabelBoxTest,
    ::testing::Values(
        BoxCase{Box::Label, FirstKind, Left, true, {44, 394, 100, 410}},
        BoxCase{Box::Label, SecondKind, Bottom, true, {100, 505, 156, 521}},
        BoxCase{Box::Label, ThirdKind, Right, true, {205, 394, 352, 410}},
        BoxCase{Box::Label, Undefined, Top, true, {100, 280, 247, 296}},
        BoxCase{Box::Label, ThirdKind, Left, true, {-47, 394, 100, 410}},
        BoxCase{Box::Label, Internal, Left, false, {}},
        BoxCase{Box::FlowCurve, ThirdKind, Left, true, {-82, 394, 100, 442}},
        BoxCase{Box::FlowCurve, ThirdKind, Bottom, true, {100, 505, 282, 553}},
        BoxCase{Box::FlowCurve, ThirdKind, Right, true, {203, 394, 385, 442}},
        BoxCase{Box::FlowCurve, ThirdKind, Top, true, {100, 252, 282, 300}},
        BoxCase{Box::FlowCurve, FirstKind, Top, false, {}},
        BoxCase{Box::TempCurve, FirstKind, Left, true, {-26, 394, 101, 442}},
        BoxCase{Box::TempCurve, SecondKind, Right, true, {203, 394, 330, 442}},
        BoxCase{Box::TempCurve, ThirdKind, Top, true, {100, 252, 227, 300}},
        BoxCase{Box::TempCurve, Internal, Bottom, false, {}}));

}  // namespace
}  // namespace korvi
