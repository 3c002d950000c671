/*
 * Tests how a changed side condition travels along the outline and how a changed material reaches
 * rectangles of the same name. The walk starts at the edited rectangle and goes both ways along
 * the line of the changed side, from one adjoining rectangle to the next, until a side is covered
 * by a neighbour or the chain ends. It needs a snapshot of the rectangle from before the edit,
 * since only sides that differ from it are carried. These tests call the propagation directly on
 * the table, without dialogs or commits.
 */
#include "editing/RectPropagation.h"

#include <gtest/gtest.h>

#include "EditRig.h"

namespace korvi {
namespace {

using test::EditRig;

class RectPropagationTest : public ::testing::Test {
protected:
    EditRig rig;

    /// Gives side s of slot a a new third-kind condition and walks it along the outline.
    void ChangeAndWalk(int a, int s) {
        // This must come before the side is changed; a later snapshot would equal the new state
        // and nothing would be carried.
        const RememberedRect before = RememberedRect::Of(rig.Item(a));
        rig.SetThirdKind(a, s, -10, "23.0", 23);
        PropagateSideConditions(rig.Table(), a, before);
    }
    // Add leaves every side internal, so third kind together with -10 can only come from
    // ChangeAndWalk.
    bool Carried(int i, int s) { return rig.Item(i).Kind[s] == ThirdKind && rig.Item(i).Temp[s] == -10; }
};

TEST_F(RectPropagationTest, ALeftSideIsCarriedThroughFreeSidesAndStopsAtATouchingNeighbour) {
    const int bottom = rig.Add(0, 0, 100, 100);
    const int edited = rig.Add(0, 100, 100, 200);
    const int blocked = rig.Add(0, 200, 100, 300);
    const int beyond = rig.Add(0, 300, 100, 400);
    // Going up, the walk stops at this covered side, so `beyond` is not reached although its own
    // left side is free. Going down it passes through bottom to lower.
    rig.Add(-100, 200, 0, 300);  // against the left side of `blocked`
    const int lower = rig.Add(0, -100, 100, 0);
    ChangeAndWalk(edited, Left);
    EXPECT_TRUE(Carried(bottom, Left));
    EXPECT_TRUE(Carried(lower, Left));
    EXPECT_EQ(rig.Item(lower).Alpha[Left], 23);
    EXPECT_STREQ(rig.Item(lower).AlphaText[Left], "23.0");
    EXPECT_FALSE(Carried(blocked, Left));
    EXPECT_FALSE(Carried(beyond, Left));
    EXPECT_FALSE(Carried(bottom, Right));
}

TEST_F(RectPropagationTest, ANeighbourOnlyBlocksWhenItCoversTheSideAsTheRulesSay) {
    struct Case {
        float y1, y2;
        bool blocks;
    };
    // The side of the link runs from y = 0 to 100.
    const Case cases[] = {{0, 100, true},         {20, 150, true},  {-50, 60, true},  {-50, 150, true},
                          {100, 200, false},      {-100, 0, false}, {0.0002f, 100, false}, {0, 50, true},
                          {0.001f, 50, true}};
    // Each case gets its own rig so that neighbours do not pile up. Contact at an end alone, as
    // with 100 to 200 or -100 to 0, does not block, while a neighbour ending partway along the
    // side, as with 0 to 50, does. The start is compared finely: 0 to 100 blocks, but 0.0002 to
    // 100 does not.
    for (const Case& c : cases) {
        EditRig local;
        const int edited = local.Add(0, 100, 100, 200);
        const int link = local.Add(0, 0, 100, 100);
        local.Add(-50, c.y1, 0, c.y2);
        const RememberedRect before = RememberedRect::Of(local.Item(edited));
        local.SetThirdKind(edited, Left, -10, "23.0", 23);
        PropagateSideConditions(local.Table(), edited, before);
        EXPECT_EQ(local.Item(link).Kind[Left] != ThirdKind, c.blocks) << c.y1 << ".." << c.y2;
    }
}

TEST_F(RectPropagationTest, TheWalkTakesTheHighestNumberedLinkAndEndsOnARectangleWithoutHeight) {
    const int edited = rig.Add(0, 0, 100, 100);
    const int above = rig.Add(0, 100, 100, 200);
    // Both candidates start at y = 100 and this one has the higher slot, so it is taken. Its Y2 is
    // also 100, so the walk makes no progress and ends before reaching `above`.
    const int flat = rig.Add(0, 100, 100, 100);  // zero height: the cursor stays at 100
    ChangeAndWalk(edited, Left);
    EXPECT_TRUE(Carried(flat, Left));
    EXPECT_FALSE(Carried(above, Left));
}

TEST_F(RectPropagationTest, AReversedRectangleThatLeadsBackEndsTheWalk) {
    const int edited = rig.Add(0, 100, 100, 200);
    const int reversed = rig.Add(0, 50, 100, 100);
    // The cursor goes from 100 to 150 through this rectangle, and `back` returns it to 100, where
    // this one matches again. Without a stop the walk would circle forever, so the test finishing
    // is part of the check.
    rig.Item(reversed).Y1 = 150;  // Y2 100 < Y1 150: the cursor jumps back up
    const int back = rig.Add(0, 100, 100, 150);
    ChangeAndWalk(edited, Left);  // down: reversed → back → reversed again
    EXPECT_TRUE(Carried(reversed, Left));
    EXPECT_TRUE(Carried(back, Left));
}

TEST_F(RectPropagationTest, EverySideWalksItsOwnLineBothWays) {
    // A row along the bottom and top, a column along the left and right.
    const int centre = rig.Add(100, 100, 200, 200);
    // Each neighbour shares one edge with the centre and lies in line with two of its sides: left
    // and right share its bottom line y = 100 and top line y = 200, down and up its right line x =
    // 200.
    const int left = rig.Add(0, 100, 100, 200);
    const int right = rig.Add(200, 100, 300, 200);
    const int down = rig.Add(100, 0, 200, 100);
    const int up = rig.Add(100, 200, 200, 300);
    ChangeAndWalk(centre, Bottom);
    EXPECT_TRUE(Carried(left, Bottom));
    EXPECT_TRUE(Carried(right, Bottom));
    EXPECT_FALSE(Carried(down, Bottom)) << "down lies against the bottom side, not along it";
    // Its top edge does lie on y = 100, but a bottom condition is passed only to bottom sides.
    EXPECT_FALSE(Carried(down, Top));
    ChangeAndWalk(centre, Right);
    EXPECT_TRUE(Carried(down, Right));
    EXPECT_TRUE(Carried(up, Right));
    EXPECT_FALSE(Carried(right, Right));
    ChangeAndWalk(centre, Top);
    EXPECT_TRUE(Carried(left, Top));
    EXPECT_TRUE(Carried(right, Top));
}

TEST_F(RectPropagationTest, TheLeftLineIsMatchedWithinItsTolerancesDownwardsAndExactlyUpwards) {
    const int edited = rig.Add(0, 100, 100, 200);
    // Both neighbours are off the line x = 0 by the same 0.000005, so the different results come
    // only from the direction of the walk.
    const int below = rig.Add(0.000005f, 0, 100, 100);
    const int above = rig.Add(0.000005f, 200, 100, 300);
    ChangeAndWalk(edited, Left);
    EXPECT_TRUE(Carried(below, Left));
    EXPECT_FALSE(Carried(above, Left));
}

TEST_F(RectPropagationTest, AnUnchangedSideIsNotCarried) {
    const int edited = rig.Add(0, 100, 100, 200);
    const int below = rig.Add(0, 0, 100, 100);
    rig.SetThirdKind(edited, Left, -10, "23.0", 23);
    // The snapshot is taken after the change, so it equals the current state and there is nothing
    // to carry.
    PropagateSideConditions(rig.Table(), edited, RememberedRect::Of(rig.Item(edited)));
    EXPECT_FALSE(Carried(below, Left));
}

TEST_F(RectPropagationTest, TheMaterialGoesToLiveRectanglesOfTheOldNameOnly) {
    const int a = rig.Add(0, 0, 100, 100, 1);
    // All three rectangles lie in the same place, so position cannot decide who gets the material.
    const int same = rig.Add(0, 0, 100, 100, 1);
    const int gone = rig.Add(0, 0, 100, 100, 1);
    rig.Table().MarkDeleted(gone);
    // Copied into its own string before the next line overwrites the field, because the search
    // needs the old name.
    const std::string oldName(FieldBytes(rig.Item(a).Name, kNameBytes));
    StoreField(rig.Item(a).Name, kNameBytes, "brick");
    rig.Item(a).Material = 7;
    PropagateMaterialByName(rig.Table(), a, oldName);
    EXPECT_STREQ(rig.Item(same).Name, "brick");
    EXPECT_EQ(rig.Item(same).Material, 7);
    EXPECT_EQ(rig.Item(gone).Material, 1);
}

}  // namespace
}  // namespace korvi
