/*
 * Drives the rectangle dialog from opening to storing and checks both the edited record and its
 * effect on the others. Most tests queue an answer that changes the open dialog, then let
 * EditAttributes validate and store it; some build the dialog directly to watch its fields
 * recalculate or its Validate result. Confirming can move the matching edges of other live
 * rectangles and pass mesh counts on to those with the same span. The current material in the
 * shared state follows the rectangle opened and the choice made, even if the dialog is cancelled.
 */
#include "editing/CRectDlg.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

#include "EditRig.h"

namespace korvi {
namespace {

using test::EditRig;
using test::Text;

class CRectDlgTest : public ::testing::Test {
protected:
    EditRig rig;

    /// Runs the dialog of slot i with an answer that edits the open dialog.
    template <typename Change>
    int Edit(int i, Change edit) {
        // The answer runs while the dialog is open. OnInitDialog comes first because the change
        // handlers do nothing before it, and the change is captured by value so the queued answer
        // owns its copy.
        rig.ui.QueueAnswer([edit](DialogModel& m) {
            auto& dlg = dynamic_cast<CRectDlg&>(m);
            dlg.OnInitDialog();
            edit(dlg);
            return DialogResult::Ok;
        });
        // The result is 1 when the edit is stored or the rectangle deleted, and 0 after a cancel.
        return EditAttributes(rig.TheSection(), i, rig.state, rig.ui);
    }
};

TEST_F(CRectDlgTest, ShowsTheRecordWithItsSizesAndMakesItsMaterialCurrent) {
    const int i = rig.Add(100, 50, 400, 250, 3);
    rig.Item(i).NX = 3;
    rig.Item(i).NY = 4;
    CRectDlg dlg(rig.TheSection(), i, rig.state, rig.ui);
    // Building the dialog is enough to change the current material; no confirmation is needed.
    EXPECT_EQ(rig.state.CurrentMaterial, 3);
    EXPECT_EQ(dlg.m_MaterialItem, 2);
    EXPECT_EQ(dlg.m_No, i);
    EXPECT_FLOAT_EQ(dlg.m_Width, 300);
    EXPECT_FLOAT_EQ(dlg.m_Height, 200);
    // Cell sizes are derived, not stored: 300/3 = 100 and 200/4 = 50.
    EXPECT_FLOAT_EQ(dlg.m_dx, 100);
    EXPECT_FLOAT_EQ(dlg.m_dy, 50);
    EXPECT_EQ(dlg.m_Name, "加气混凝土    ");
    EXPECT_EQ(dlg.m_KindText[Left], "内  部边界");
    EXPECT_EQ(dlg.m_AlphaText[Top], "?");
}

TEST_F(CRectDlgTest, RecalculatesOnlyAfterInitialisation) {
    const int i = rig.Add(0, 0, 100, 100);
    CRectDlg dlg(rig.TheSection(), i, rig.state, rig.ui);
    dlg.m_Width = 50;
    // Filling the fields at start-up must not set off the recalculation, or half-loaded values
    // would overwrite one another.
    dlg.OnChangeWidth();
    EXPECT_FLOAT_EQ(dlg.m_X2, 100);  // still initialising: nothing recalculated
    dlg.OnInitDialog();
    dlg.OnChangeWidth();
    // A new width keeps X1 and moves X2 to 0 + 50; with one column the cell is as wide as the
    // rectangle.
    EXPECT_FLOAT_EQ(dlg.m_X2, 50);
    EXPECT_FLOAT_EQ(dlg.m_dx, 50);
    dlg.m_Y1 = 20;
    dlg.OnChangeY();
    // A moved coordinate works the other way round and changes the size: 100 - 20 = 80.
    EXPECT_FLOAT_EQ(dlg.m_Height, 80);
    dlg.m_NY = 4;
    dlg.OnChangeNY();
    EXPECT_FLOAT_EQ(dlg.m_dy, 20);
    dlg.m_Height = 40;
    dlg.OnChangeHeight();
    // The new height is measured from the moved Y1: 20 + 40 = 60, and four rows make the cells 10
    // high.
    EXPECT_FLOAT_EQ(dlg.m_Y2, 60);
    EXPECT_FLOAT_EQ(dlg.m_dy, 10);
    dlg.m_X1 = 10;
    dlg.OnChangeX();
    EXPECT_FLOAT_EQ(dlg.m_Width, 40);
}

// A combination of held keys and the step, in millimetre-scale coordinate units, that it must
// give.
struct StepCase {
    bool ctrl, shift, caps;
    float step;
};

class StepButtonTest : public CRectDlgTest, public ::testing::WithParamInterface<StepCase> {};

TEST_P(StepButtonTest, StepsByTheKeysHeldAndUpdatesTheSize) {
    const StepCase c = GetParam();
    const int i = rig.Add(100, 0, 300, 100);
    rig.Item(i).NX = 2;
    CRectDlg dlg(rig.TheSection(), i, rig.state, rig.ui);
    dlg.OnInitDialog();
    rig.ui.SetKeys(c.ctrl, c.shift, c.caps);
    // With Ctrl held, X1 goes from 100 to 110, the width from 200 to 190 and dx from 100 to 95.
    dlg.OnStep(CRectDlg::Edge::X1, 1);
    EXPECT_FLOAT_EQ(dlg.m_X1, 100 + c.step);
    EXPECT_FLOAT_EQ(dlg.m_Width, 200 - c.step);
    EXPECT_FLOAT_EQ(dlg.m_dx, (200 - c.step) / 2);
    dlg.OnStep(CRectDlg::Edge::Y2, -1);
    EXPECT_FLOAT_EQ(dlg.m_Y2, 100 - c.step);
    EXPECT_FLOAT_EQ(dlg.m_Height, 100 - c.step);
}

// Mixed keys fix the priority: Ctrl wins over Shift and Caps Lock, and Shift wins over Caps Lock,
// which alone halves the step.
INSTANTIATE_TEST_SUITE_P(Keys, StepButtonTest,
                         ::testing::Values(StepCase{false, false, false, 1.0f}, StepCase{true, false, false, 10.0f},
                                           StepCase{true, true, true, 10.0f}, StepCase{false, true, false, 100.0f},
                                           StepCase{false, true, true, 100.0f}, StepCase{false, false, true, 0.5f}));

// Swapping X1 with X2 also swaps the left and right check boxes, and likewise for bottom and top.
// The boundary conditions are not swapped, so Left keeps its ThirdKind and its temperature.
TEST_F(CRectDlgTest, ReversedCoordinatesAreSwappedWithTheirCheckBoxes) {
    const int i = rig.Add(100, 0, 300, 100);
    rig.SetThirdKind(i, Left, 20, "8.7", 8.7f);
    ASSERT_EQ(Edit(i,
                   [](CRectDlg& d) {
                       d.m_X1 = 300;
                       d.m_X2 = 100;
                       d.m_Y1 = 100;
                       d.m_Y2 = 0;
                       d.m_HeatFlow[Left] = true;
                       d.m_Length[Bottom] = true;
                   }),
              1);
    const RectItem& r = rig.Item(i);
    EXPECT_EQ(r.X1, 100);
    EXPECT_EQ(r.X2, 300);
    EXPECT_EQ(r.Y1, 0);
    EXPECT_EQ(r.Y2, 100);
    EXPECT_EQ(r.HeatFlowFlag[Left], 0);
    EXPECT_EQ(r.HeatFlowFlag[Right], 1);
    EXPECT_EQ(r.LengthFlag[Bottom], 0);
    EXPECT_EQ(r.LengthFlag[Top], 1);
    EXPECT_EQ(r.Kind[Left], ThirdKind);  // the condition stays with its side
    EXPECT_EQ(r.Temp[Left], 20);
    EXPECT_EQ(r.Kind[Right], Internal);
}

TEST_F(CRectDlgTest, AnEdgeMovesTheSameEdgeOfOtherLiveRectanglesOnly) {
    const int a = rig.Add(100, 0, 200, 100);
    const int same = rig.Add(100, 100, 250, 200);
    const int touching = rig.Add(0, 0, 100, 100);  // its X2 is a's X1: it stays
    const int deleted = rig.Add(100, 200, 200, 300);
    rig.Table().MarkDeleted(deleted);
    // Matching goes by edge and old position: rectangles whose X1 was also 100 follow to 120. The
    // touching one has 100 as its X2, so a gap of 20 opens between them.
    Edit(a, [](CRectDlg& d) { d.m_X1 = 120; });
    EXPECT_EQ(rig.Item(a).X1, 120);
    EXPECT_EQ(rig.Item(same).X1, 120);
    EXPECT_EQ(rig.Item(touching).X2, 100);
    EXPECT_EQ(rig.Item(deleted).X1, 100);
    EXPECT_TRUE(rig.ui.Messages().empty());
}

TEST_F(CRectDlgTest, ASharedEdgeNeverPassesTheOtherRectanglesOppositeEdge) {
    const int a = rig.Add(0, 0, 100, 100);
    const int narrow = rig.Add(0, 100, 50, 200);
    const int wide = rig.Add(0, 200, 90, 300);
    const int exact = rig.Add(0, 300, 80, 400);  // lands on its X2: zero width is allowed
    // The narrow rectangle ends at 50, so moving its X1 to 80 would turn it inside out; it stays
    // and is named in a message. The wide one still has 10 left, and the exact one shrinks to zero
    // width.
    Edit(a, [](CRectDlg& d) { d.m_X1 = 80; });
    EXPECT_EQ(rig.Item(a).X1, 80);
    EXPECT_EQ(rig.Item(narrow).X1, 0);
    EXPECT_EQ(rig.Item(wide).X1, 80);
    EXPECT_EQ(rig.Item(exact).X1, 80);
    // One rectangle was held back, so there is one message, and it uses the slot number counted
    // from 0.
    ASSERT_EQ(rig.ui.Messages().size(), 1u);
    EXPECT_NE(rig.ui.Messages()[0].find("第 1 个矩形"), std::string::npos) << rig.ui.Messages()[0];
}

// Spans are compared per axis. The rectangle above shares x 0..100 and takes NX = 4 but keeps its
// own NY; the one reaching to 120 keeps NX = 1.
TEST_F(CRectDlgTest, ANewMeshCountGoesToEveryLiveRectangleOfTheSameSpan) {
    const int a = rig.Add(0, 0, 100, 100);
    const int above = rig.Add(0, 100, 100, 200);
    const int other = rig.Add(0, 200, 120, 300);
    Edit(a, [](CRectDlg& d) { d.m_NX = 4; });
    EXPECT_EQ(rig.Item(a).NX, 4);
    EXPECT_EQ(rig.Item(above).NX, 4);
    EXPECT_EQ(rig.Item(other).NX, 1);
    EXPECT_EQ(rig.Item(above).NY, 1);
}

// Edges are stored before mesh counts are spread. At the start the spans differ, 0..100 against
// 0..200; after X2 moves to 200 they agree, so the count carries over.
TEST_F(CRectDlgTest, TheMeshFollowsTheSpanAfterItsEdgesMoved) {
    const int a = rig.Add(0, 0, 100, 100);
    const int later = rig.Add(0, 100, 200, 200);
    Edit(a, [](CRectDlg& d) {
        d.m_X2 = 200;
        d.m_NX = 5;
    });
    EXPECT_EQ(rig.Item(later).NX, 5);
}

// A boundary text as typed and the kind it must be read as.
struct KindCase {
    const char* text;
    BoundaryKind kind;
};

class KindRecognitionTest : public CRectDlgTest, public ::testing::WithParamInterface<KindCase> {};

TEST_P(KindRecognitionTest, TheKindFollowsTheCharactersOfTheText) {
    const int i = rig.Add(0, 0, 100, 100);
    const KindCase c = GetParam();
    Edit(i, [&c](CRectDlg& d) {
        // Alpha, temperature and flux are all filled in for each case, so the checks show which of
        // them a kind keeps and which it resets.
        d.m_KindText[Top] = c.text;
        d.m_AlphaText[Top] = " 23.0";
        d.m_Temp[Top] = -10;
        d.m_Flux[Top] = 15;
    });
    const RectItem& r = rig.Item(i);
    EXPECT_EQ(r.Kind[Top], c.kind);
    switch (c.kind) {
        // Unused values fall back to -1 for alpha and 0 for temperature and flux. An Undefined
        // side differs by taking -1 for all three.
        case ThirdKind: EXPECT_EQ(r.Alpha[Top], 23.0f); EXPECT_EQ(r.Temp[Top], -10); EXPECT_EQ(r.Flux[Top], 0); break;
        case SecondKind: EXPECT_EQ(r.Alpha[Top], -1); EXPECT_EQ(r.Temp[Top], 0); EXPECT_EQ(r.Flux[Top], 15); break;
        case FirstKind: EXPECT_EQ(r.Alpha[Top], -1); EXPECT_EQ(r.Temp[Top], -10); EXPECT_EQ(r.Flux[Top], 0); break;
        case Internal: EXPECT_EQ(r.Alpha[Top], -1); EXPECT_EQ(r.Temp[Top], 0); EXPECT_EQ(r.Flux[Top], 0); break;
        case Undefined: EXPECT_EQ(r.Alpha[Top], -1); EXPECT_EQ(r.Temp[Top], -1); EXPECT_EQ(r.Flux[Top], -1); break;
    }
}

// Texts with several key characters fix the order of the search: 内 wins even after the three
// numerals, and 二 wins over 三. A text with none of them is Undefined.
INSTANTIATE_TEST_SUITE_P(Texts, KindRecognitionTest,
                         ::testing::Values(KindCase{"第三类边界", ThirdKind}, KindCase{"第二类边界", SecondKind},
                                           KindCase{"二", SecondKind}, KindCase{"第一类边界", FirstKind},
                                           KindCase{"内    部边界", Internal}, KindCase{"一二三内", Internal},
                                           KindCase{"二三", SecondKind}, KindCase{"边界", Undefined},
                                           KindCase{"", Undefined}));

TEST_F(CRectDlgTest, StoresTextsCutToTheirFieldsAtACharacterBoundary) {
    const int i = rig.Add(0, 0, 100, 100);
    Edit(i, [](CRectDlg& d) {
        d.m_KindText[Left] = "内    部边界";  // 12 bytes: 10 fit
        d.m_KindText[Bottom] = "内   部边界";  // 11 bytes: 9 fit, the next character would be split
        d.m_AlphaText[Left] = "1234567890";
        d.m_KindText[Right] = "第三类边界";
        d.m_AlphaText[Right] = " 8.7 很好";  // 5 + 4 bytes
        d.m_Name = std::string(47, 'x') + "砖砖";
    });
    const RectItem& r = rig.Item(i);
    EXPECT_EQ(Text(r.KindText[Left], kKindTextBytes), "内    部边");
    EXPECT_EQ(Text(r.KindText[Bottom], kKindTextBytes), "内   部边");
    // The kind is still recognised although the text was shortened.
    EXPECT_EQ(r.Kind[Bottom], Internal);
    EXPECT_EQ(Text(r.AlphaText[Left], kAlphaTextBytes), "123456789");
    EXPECT_EQ(Text(r.AlphaText[Right], kAlphaTextBytes), " 8.7 很好");
    // Reading stops after the leading number, so the words behind it do no harm.
    EXPECT_EQ(r.Alpha[Right], 8.7f);
    // One 砖 brings the name to 49 bytes; a second would need 51.
    EXPECT_EQ(Text(r.Name, kNameBytes), std::string(47, 'x') + "砖");
}

// A text that holds no number is not an error: the side stays ThirdKind and its alpha is 0.
TEST_F(CRectDlgTest, AThirdKindSideWithoutANumberGetsAlphaZero) {
    const int i = rig.Add(0, 0, 100, 100);
    Edit(i, [](CRectDlg& d) {
        d.m_KindText[Bottom] = "第三类边界";
        d.m_AlphaText[Bottom] = "?";
        d.m_Temp[Bottom] = 20;
    });
    EXPECT_EQ(rig.Item(i).Kind[Bottom], ThirdKind);
    EXPECT_EQ(rig.Item(i).Alpha[Bottom], 0.0f);
}

TEST_F(CRectDlgTest, RefusesMeshCountsOutOfRangeAndNumbersThatAreNotFinite) {
    const int i = rig.Add(0, 0, 100, 100);
    CRectDlg dlg(rig.TheSection(), i, rig.state, rig.ui);
    // The unchanged record must pass, otherwise the refusals below would prove nothing.
    EXPECT_EQ(dlg.Validate(), "");
    const float inf = std::numeric_limits<float>::infinity();
    // Each check builds a new dialog from the stored record, so one bad value cannot carry over
    // into the next.
    const auto refuses = [&](auto change) {
        CRectDlg d(rig.TheSection(), i, rig.state, rig.ui);
        change(d);
        return !d.Validate().empty();
    };
    EXPECT_TRUE(refuses([](CRectDlg& d) { d.m_NX = 0; }));
    EXPECT_TRUE(refuses([](CRectDlg& d) { d.m_NY = 1001; }));
    EXPECT_FALSE(refuses([](CRectDlg& d) { d.m_NY = 1000; }));
    EXPECT_TRUE(refuses([&](CRectDlg& d) { d.m_X1 = inf; }));
    EXPECT_TRUE(refuses([](CRectDlg& d) { d.m_Conductivity = std::nanf(""); }));
    EXPECT_TRUE(refuses([&](CRectDlg& d) { d.m_Temp[Top] = -inf; }));
    EXPECT_TRUE(refuses([&](CRectDlg& d) { d.m_Flux[Bottom] = inf; }));
    EXPECT_TRUE(refuses([](CRectDlg& d) { d.m_KindText[Left] = std::string(31, 'x'); }));
    // This text has 30 characters but 60 bytes in GBK, so the limit of 30 counts characters.
    EXPECT_FALSE(refuses([](CRectDlg& d) { d.m_KindText[Left] = "第三类边界第三类边界第三类边界第三类边界第三类边界第三类边界"; }));
    // The side is made ThirdKind so that its alpha text matters.
    const auto alpha = [&](const char* text) {
        return refuses([text](CRectDlg& d) {
            d.m_KindText[Right] = "第三类边界";
            d.m_AlphaText[Right] = text;
        });
    };
    EXPECT_TRUE(alpha("1e999"));
    // 1e39 fits a double but exceeds the largest float, about 3.4e38; 1e999 is too large even for
    // a double.
    EXPECT_TRUE(alpha("1e39"));
    EXPECT_FALSE(alpha("inf"));  // no number: alpha 0
    EXPECT_FALSE(alpha("23"));
    // The calculation's upper bounds, said while the dialog is open.
    EXPECT_FALSE(alpha("100000"));
    // The bound is inclusive, as it is for the conductivity of 1e4 below.
    EXPECT_TRUE(alpha("100001"));
    EXPECT_FALSE(refuses([](CRectDlg& d) { d.m_Conductivity = 1e4f; }));
    EXPECT_TRUE(refuses([](CRectDlg& d) { d.m_Conductivity = 1e30f; }));
}

TEST_F(CRectDlgTest, ChoosingAMaterialTakesItsCatalogueValuesButNotTheSpecificHeat) {
    const int i = rig.Add(0, 0, 100, 100, 1);
    rig.Item(i).SpecificHeat = 0.84f;
    // List item 3 is material 4. The specific heat set on the rectangle survives, while name,
    // conductivity and density are replaced.
    Edit(i, [](CRectDlg& d) { d.OnChooseMaterial(3); });
    EXPECT_EQ(rig.state.CurrentMaterial, 4);
    const RectItem& r = rig.Item(i);
    EXPECT_EQ(r.Material, 4);
    EXPECT_EQ(Text(r.Name, kNameBytes), "聚苯板        ");
    EXPECT_FLOAT_EQ(r.Conductivity, 0.04f);
    EXPECT_FLOAT_EQ(r.Density, 16);
    EXPECT_FLOAT_EQ(r.SpecificHeat, 0.84f);
}

TEST_F(CRectDlgTest, CancelLeavesTheTableButTheCurrentMaterialIsTheRectangles) {
    const int i = rig.Add(0, 0, 100, 100, 5);
    const RectItem before = rig.Item(i);
    rig.ui.QueueAnswer([](DialogModel& m) {
        auto& d = dynamic_cast<CRectDlg&>(m);
        d.OnInitDialog();
        d.m_X1 = 50;
        d.m_NX = 7;
        d.OnChooseMaterial(1);
        return DialogResult::Cancel;
    });
    rig.state.CurrentMaterial = 2;
    EXPECT_EQ(EditAttributes(rig.TheSection(), i, rig.state, rig.ui), 0);
    // Comparing the whole record catches a change to a field the test does not name.
    EXPECT_EQ(std::memcmp(&before, &rig.Item(i), sizeof before), 0);
    // The list choice made the choice current; a plain cancel leaves the rectangle's own.
    rig.ui.QueueCancel();
    EXPECT_EQ(EditAttributes(rig.TheSection(), i, rig.state, rig.ui), 0);
    EXPECT_EQ(rig.state.CurrentMaterial, 5);
}

TEST_F(CRectDlgTest, AMaterialOutsideTheCatalogueNeverBecomesCurrent) {
    // Values on both sides of the catalogue's range 1..7, all of which fit the record's 8-bit
    // field.
    for (const int bad : {0, 8, -3, 127}) {
        const int i = rig.Add(0, 0, 100, 100);
        rig.Item(i).Material = static_cast<std::int8_t>(bad);
        rig.state.CurrentMaterial = 6;
        // -1 means that no list item is selected, so confirming has no material to store.
        Edit(i, [](CRectDlg& d) { EXPECT_EQ(d.m_MaterialItem, -1); });
        EXPECT_EQ(rig.state.CurrentMaterial, 6) << bad;
        EXPECT_EQ(rig.Item(i).Material, bad);  // confirming without a choice keeps it
    }
}

TEST_F(CRectDlgTest, DeleteMarksTheSlotAndChangesNothingElse) {
    const int i = rig.Add(0, 0, 100, 100);
    const RectItem before = rig.Item(i);
    EXPECT_EQ(Edit(i,
                   [](CRectDlg& d) {
                       d.m_X1 = 40;
                       d.m_X2 = std::numeric_limits<float>::infinity();  // not checked: it is not stored
                       d.OnDelete();
                   }),
              1);
    // Deleting marks the slot and leaves the record and Count as they were, so the numbers of the
    // other slots do not shift.
    EXPECT_TRUE(rig.Table().IsDeleted(i));
    EXPECT_EQ(std::memcmp(&before, &rig.Item(i), sizeof before), 0);
    EXPECT_EQ(rig.Table().Count, 1);
}

}  // namespace
}  // namespace korvi
