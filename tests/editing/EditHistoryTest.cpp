/*
 * Runs an edit history through its whole cycle: a SectionEdit opened on the history changes the
 * section it hands out, and Commit turns that change into one step that Undo and Redo cross. The
 * checks read the outcome back through the current section, its state id and the kinds offered for
 * undo and redo. They also pin down what must leave no step behind, how many steps are kept and
 * what Reset discards.
 */
#include <gtest/gtest.h>

#include "editing/EditHistory.h"
#include "editing/SectionEdit.h"

namespace korvi {
namespace {

/// Appends one rectangle in an edit of the history and commits it.
void AddOne(EditHistory& history, float x) {
    // The empty callback shows that a commit needs no listener.
    SectionEdit edit(history, EditKind::Draw, {});
    RectItem& r = edit.Section().Rects.Item(edit.Section().Rects.AppendSlot());
    r.X1 = x;
    r.X2 = x + 10;
    r.NX = r.NY = 1;
    edit.Commit();
}

TEST(EditHistory, ACommitIsOneStepThatUndoAndRedoCross) {
    EditHistory history;
    const EditHistory::StateId empty = history.CurrentId();
    int told = 0;
    {
        // The edit opens as Move but SetKind changes it before the commit, so the callback and the
        // stored step must both report Copy.
        SectionEdit edit(history, EditKind::Move, [&](EditKind k) {
            EXPECT_EQ(k, EditKind::Copy);
            ++told;
        });
        edit.Section().Rects.AppendSlot();
        edit.SetKind(EditKind::Copy);
        EXPECT_TRUE(edit.Commit());
    }
    EXPECT_EQ(told, 1);
    const EditHistory::StateId one = history.CurrentId();
    EXPECT_NE(one, empty);
    EXPECT_EQ(history.UndoKind(), EditKind::Copy);
    EXPECT_EQ(history.Undo(), EditKind::Copy);
    EXPECT_EQ(history.Current().Rects.Count, 0);
    // Undo brings back the earlier id itself, not a new one, so equal ids mean the same state.
    EXPECT_EQ(history.CurrentId(), empty);
    EXPECT_EQ(history.RedoKind(), EditKind::Copy);
    history.Redo();
    EXPECT_EQ(history.Current().Rects.Count, 1);
    EXPECT_EQ(history.CurrentId(), one);
    EXPECT_EQ(told, 1);  // undo and redo are not commits
}

TEST(EditHistory, AnEditThatChangesNothingOrIsRevertedLeavesNoStep) {
    EditHistory history;
    AddOne(history, 0);
    const EditHistory::StateId id = history.CurrentId();
    {
        SectionEdit edit(history, EditKind::Move, [](EditKind) { ADD_FAILURE(); });
        // 0 + 5 - 5 is exactly 0 in float, so the section ends equal to its start and Commit
        // returns false.
        edit.Section().Rects.Item(0).X1 += 5;
        edit.Section().Rects.Item(0).X1 -= 5;
        EXPECT_FALSE(edit.Commit());
    }
    {
        SectionEdit edit(history, EditKind::Move, [](EditKind) { ADD_FAILURE(); });
        edit.Section().Rects.Item(0).X1 = 99;
        // Touching the catalogue as well as the table makes the revert prove that it restores
        // both.
        edit.Section().Catalogue.Density[1] = 7;
        edit.Revert();
    }
    {
        SectionEdit edit(history, EditKind::Move, [](EditKind) { ADD_FAILURE(); });
        edit.Section().Rects.AppendSlot();
    }  // left open: reverted
    EXPECT_EQ(history.Current().Rects.Count, 1);
    EXPECT_EQ(history.Current().Rects.Item(0).X1, 0);
    EXPECT_EQ(history.Current().Catalogue.Density[1], MaterialCatalogue::Default().Density[1]);
    EXPECT_EQ(history.CurrentId(), id);
    // One undo uses up the step made by AddOne; a step left by the three blocks above would still
    // be on offer.
    history.Undo();
    EXPECT_FALSE(history.UndoKind().has_value());
}

TEST(EditHistory, KeepsTheLastHundredStepsInBoundedMemory) {
    EditHistory history;
    for (int k = 0; k < 150; ++k) AddOne(history, static_cast<float>(10 * k));
    int undone = 0;
    while (history.UndoKind()) {
        history.Undo();
        ++undone;
    }
    EXPECT_EQ(undone, static_cast<int>(EditHistory::kMaxSteps));
    // 150 edits less 100 undone leave 50 rectangles, which is why the bound below adds room for
    // 100 more.
    EXPECT_EQ(history.Current().Rects.Count, 50);  // the oldest steps are forgotten
    // Each step holds one image of the section it leads to, not the whole table of 500 slots.
    const std::size_t largest = SectionImage::Of(history.Current()).Bytes() + 100 * (3 + sizeof(RectItem));
    EXPECT_LE(history.HistoryBytes(), EditHistory::kMaxSteps * largest);
    EXPECT_LT(history.HistoryBytes(), 5'000'000u);
}

TEST(EditHistory, ReplacingTheSectionForgetsItsHistory) {
    EditHistory history;
    AddOne(history, 0);
    // Undoing first puts a step on the redo side, so the redo check after Reset has something to
    // lose.
    history.Undo();
    Section other;
    other.Rects.AppendSlot();
    history.Reset(other);
    EXPECT_FALSE(history.UndoKind().has_value());
    EXPECT_FALSE(history.RedoKind().has_value());
    EXPECT_EQ(history.Current().Rects.Count, 1);
}

}  // namespace
}  // namespace korvi
