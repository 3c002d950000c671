/*
 * Tests the two dialog-driven edits of a rectangle, ModifyRect and ChangeMaterial, from the
 * dialog's answer to the committed table. A modification can stay with the one rectangle or, with
 * ByNameAndOutline, pass its material to rectangles of the same old name and its side conditions
 * along the outline. Each accepted change must give one commit of the right kind, and a cancelled
 * dialog none, though it still repaints.
 */
#include "editing/RectEditing.h"

#include <gtest/gtest.h>

#include "EditRig.h"
#include "editing/CMaterialDlg.h"
#include "editing/CRectDlg.h"

namespace korvi {
namespace {

using test::EditRig;
using test::Text;

class RectEditingTest : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so every test starts with an empty table and
    // no commits.
    EditRig rig;

    // Queues an accepted CRectDlg. OnInitDialog runs before the change, so initialising the dialog
    // cannot overwrite what the test sets. The change is captured by value because it runs later,
    // inside ModifyRect.
    template <typename Change>
    void Answer(Change change) {
        rig.ui.QueueAnswer([change](DialogModel& m) {
            auto& d = dynamic_cast<CRectDlg&>(m);
            d.OnInitDialog();
            change(d);
            return DialogResult::Ok;
        });
    }
};

TEST_F(RectEditingTest, ARenameByTheModifyModeGoesToEveryRectangleOfTheOldName) {
    const int a = rig.Add(0, 0, 100, 100, 1);
    const int same = rig.Add(100, 0, 200, 100, 1);
    const int other = rig.Add(200, 0, 300, 100, 2);
    rig.Item(a).SpecificHeat = 0.92f;
    Answer([](CRectDlg& d) {
        // The dialog counts materials from 0 and the table from 1, so choice 2 is stored as
        // Material 3. Choosing comes first; the name and specific heat set afterwards replace what
        // the choice gave.
        d.OnChooseMaterial(2);
        d.m_Name = "新材料";
        d.m_SpecificHeat = 1.05f;
    });
    EXPECT_EQ(ModifyRect(rig.Context(), a, Propagation::ByNameAndOutline), 1);
    for (const int i : {a, same}) {
        EXPECT_EQ(Text(rig.Item(i).Name, kNameBytes), "新材料");
        EXPECT_EQ(rig.Item(i).Material, 3);
        // Conductivity and density were not typed in: they come with the chosen material and must
        // reach both rectangles.
        EXPECT_FLOAT_EQ(rig.Item(i).Conductivity, 0.25f);
        EXPECT_FLOAT_EQ(rig.Item(i).Density, 600);
        EXPECT_FLOAT_EQ(rig.Item(i).SpecificHeat, 1.05f);
    }
    EXPECT_EQ(rig.Item(other).Material, 2);
    EXPECT_EQ(Text(rig.Item(other).Name, kNameBytes), "混凝土空心砌块");
}

TEST_F(RectEditingTest, TheSameRenameByRightClickChangesOnlyTheOneRectangle) {
    const int a = rig.Add(0, 0, 100, 100, 1);
    const int same = rig.Add(100, 0, 200, 100, 1);
    rig.SetThirdKind(a, Top, 20, "8.7", 8.7f);
    rig.Add(100, 0, 100, 100, 1);
    Answer([](CRectDlg& d) {
        d.OnChooseMaterial(2);
        d.m_Name = "新材料";
        d.m_KindText[Left] = "第一类边界";
        d.m_Temp[Left] = 5;
    });
    EXPECT_EQ(ModifyRect(rig.Context(), a, Propagation::None), 1);
    EXPECT_EQ(Text(rig.Item(a).Name, kNameBytes), "新材料");
    EXPECT_EQ(rig.Item(same).Material, 1);
    // The catalogue's name is padded with spaces, and Add copies it that way, so comparisons have
    // to include the padding.
    EXPECT_EQ(Text(rig.Item(same).Name, kNameBytes), "钢筋混凝土    ");
    EXPECT_EQ(rig.Item(same).Kind[Left], Internal);
}

TEST_F(RectEditingTest, DeletingInTheModifyModeStillPassesTheMaterialOnByName) {
    const int a = rig.Add(0, 0, 100, 100, 1);
    const int same = rig.Add(100, 0, 200, 100, 1);
    // The material and conductivity differ from a's but the name is the same, so a match can only
    // come from the name. The deleted rectangle still supplies the values: 1.74 and material 1.
    rig.Item(same).Conductivity = 0.5f;
    rig.Item(same).Material = 6;
    Answer([](CRectDlg& d) { d.OnDelete(); });
    EXPECT_EQ(ModifyRect(rig.Context(), a, Propagation::ByNameAndOutline), 1);
    EXPECT_TRUE(rig.Table().IsDeleted(a));
    EXPECT_FLOAT_EQ(rig.Item(same).Conductivity, 1.74f);
    EXPECT_EQ(rig.Item(same).Material, 1);
}

TEST_F(RectEditingTest, AChangeIsOneEditACancelIsNone) {
    const int a = rig.Add(0, 0, 100, 100);
    int nx = 1;
    for (const Propagation p : {Propagation::None, Propagation::ByNameAndOutline}) {
        rig.ui.QueueCancel();
        EXPECT_EQ(ModifyRect(rig.Context(), a, p), 0);
        EXPECT_TRUE(rig.commits.empty());
        // The count goes up with each pass, 2 and then 3, because setting the value the rectangle
        // already has would be no change and so no commit.
        Answer([n = ++nx](CRectDlg& d) { d.m_NX = n; });
        EXPECT_EQ(ModifyRect(rig.Context(), a, p), 1);
        EXPECT_EQ(rig.commits, std::vector<EditKind>{EditKind::Modify});
        rig.commits.clear();
    }
    EXPECT_EQ(rig.repaints, 4);  // after every dialog, cancelled or not, once each
    Answer([](CRectDlg& d) { d.OnDelete(); });
    EXPECT_EQ(ModifyRect(rig.Context(), a, Propagation::None), 1);
    // The same dialog commits as Delete, not Modify, when its delete button was used.
    EXPECT_EQ(rig.commits, std::vector<EditKind>{EditKind::Delete});
}

TEST_F(RectEditingTest, ASideMadeInternalIsClearedAndNotCarried) {
    const int a = rig.Add(0, 100, 100, 200);
    const int below = rig.Add(0, 0, 100, 100);
    rig.SetThirdKind(a, Left, 20, " 8.7", 8.7f);
    // Both left sides lie on x = 0 and hold the same condition, so a new third-kind condition
    // could be carried here; an internal one must not be.
    rig.SetThirdKind(below, Left, 20, " 8.7", 8.7f);
    Answer([](CRectDlg& d) { d.m_KindText[Left] = "内  部边界"; });
    ModifyRect(rig.Context(), a, Propagation::ByNameAndOutline);
    EXPECT_EQ(rig.Item(a).Kind[Left], Internal);
    EXPECT_EQ(Text(rig.Item(a).AlphaText[Left], kAlphaTextBytes), "?");
    EXPECT_EQ(rig.Item(below).Kind[Left], ThirdKind);
}

TEST_F(RectEditingTest, ChangingTheMaterialTakesTheCatalogueEntryInOneEdit) {
    const int a = rig.Add(0, 0, 100, 100, 1);
    // The catalogue dialog sets no specific heat, so this value has to survive the change of
    // material.
    rig.Item(a).SpecificHeat = 0.84f;
    rig.ui.QueueAnswer([](DialogModel& m) {
        auto& d = dynamic_cast<CMaterialDlg&>(m);
        // The selection counts from 0: material 1 shows as 0, and choosing 4 below gives material
        // 5.
        EXPECT_EQ(d.m_Selected, 0);
        d.m_Selected = 4;
        d.m_Names[4] = "砂浆";
        d.m_Conductivity[4] = 0.8f;
        return DialogResult::Ok;
    });
    EXPECT_EQ(ChangeMaterial(rig.Context(), a), 1);
    const RectItem& r = rig.Item(a);
    EXPECT_EQ(r.Material, 5);
    EXPECT_EQ(Text(r.Name, kNameBytes), "砂浆");
    EXPECT_FLOAT_EQ(r.Conductivity, 0.8f);
    // Only the name and conductivity were edited; the density is the one entry 5 already had.
    EXPECT_FLOAT_EQ(r.Density, 1800);
    EXPECT_FLOAT_EQ(r.SpecificHeat, 0.84f);
    // The edited entry is written back to the catalogue in the same edit as the rectangle, hence
    // the single commit below.
    EXPECT_EQ(Text(rig.TheSection().Catalogue.Names[5], kCatalogueNameBytes), "砂浆");
    EXPECT_EQ(rig.state.CurrentMaterial, 5);
    EXPECT_EQ(rig.commits, std::vector<EditKind>{EditKind::ChangeMaterial});
    EXPECT_EQ(rig.repaints, 1);

    rig.ui.QueueCancel();
    EXPECT_EQ(ChangeMaterial(rig.Context(), a), 0);
    EXPECT_EQ(rig.Item(a).Material, 5);
    EXPECT_EQ(rig.modified, 1);
    EXPECT_EQ(rig.repaints, 2);
}

}  // namespace
}  // namespace korvi
