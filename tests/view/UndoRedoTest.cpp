// Undo and redo over every editing command: each command is one step that undo takes back to
// the section before it, byte for byte, and redo forward to the section after it.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "ViewRig.h"
#include "document/CommandIds.h"
#include "document/ProjectFile.h"
#include "editing/CCopyColumnDlg.h"
#include "editing/CCopyDlg.h"
#include "editing/CCopyRowDlg.h"
#include "editing/CFlipDlg.h"
#include "editing/CMaterialDlg.h"
#include "editing/CMoveDlg.h"
#include "editing/CPanDlg.h"
#include "editing/CRectDlg.h"
#include "editing/RectCopies.h"
#include "editing/RectEditing.h"
#include "model/BoundaryKind.h"
#include "support/DocumentTable.h"
#include "support/GeneratedSections.h"

namespace korvi {
namespace {

using test::ViewRig;

/// The section's part of the document's file image: the rectangle entries and the catalogue.
std::vector<std::uint8_t> SectionPartOfFile(const CKorviDoc& doc) {
    const std::vector<std::uint8_t> image = EncodeProject(doc.Workspace(), doc.Section().Catalogue);
    const std::size_t entries = kProjectHeaderBytes + kProjectEntryBytes * doc.Section().Rects.LiveCount();
    std::vector<std::uint8_t> part(image.begin(), image.begin() + static_cast<std::ptrdiff_t>(entries));
    part.insert(part.end(), image.end() - static_cast<std::ptrdiff_t>(sizeof(MaterialCatalogue)), image.end());
    return part;
}

/// Everything of the section, deleted slots included, and its file part.
struct Snapshot {
    SectionImage section;
    std::vector<std::uint8_t> file;
    bool operator==(const Snapshot&) const = default;
};

Snapshot SnapshotOf(const CKorviDoc& doc) { return {SectionImage::Of(doc.Section()), SectionPartOfFile(doc)}; }

/// The slot with the greatest Y2 (nothing lies above it) and the one with the greatest X2.
int Topmost(const Rect& t) {
    int best = -1;
    for (int i = 0; i < t.Count; ++i)
        if (t.IsLive(i) && (best < 0 || t.Item(i).Y2 > t.Item(best).Y2)) best = i;
    return best;
}
int Rightmost(const Rect& t) {
    int best = -1;
    for (int i = 0; i < t.Count; ++i)
        if (t.IsLive(i) && (best < 0 || t.Item(i).X2 > t.Item(best).X2)) best = i;
    return best;
}

/// Draws a rectangle with the mouse where the world is empty: far right of every section used.
void DrawWithTheMouse(ViewRig& rig) {
    rig.geometry.Scale = 1.0f;
    rig.geometry.ViewLeft = 4000;
    rig.geometry.ViewTop = 600;
    rig.doc.State().EditMode = EditMode::ModeDraw;
    rig.view.OnLButtonUp({100, 500});
    rig.view.OnMouseMove({250, 400});
    rig.view.OnLButtonUp({250, 400});
}

/// One editing command as its user gives it: the dialogs it opens answered, on the table's own
/// rectangles. The name is the step's name in the history.
struct Command {
    const char* label;
    std::function<void(ViewRig&)> give;
};

const std::vector<Command>& EveryCommand() {
    static const std::vector<Command> commands = {
        {"画矩形", DrawWithTheMouse},
        {"修改矩形",
         [](ViewRig& rig) {
             const int i = Topmost(rig.doc.Section().Rects);
             rig.ui.QueueAnswer([](DialogModel& m) {
                 auto& d = dynamic_cast<CRectDlg&>(m);
                 d.m_NX += 3;
                 d.m_KindText[Top] = "第一类边界";
                 d.m_Temp[Top] = 5;
                 return DialogResult::Ok;
             });
             ModifyRect(rig.doc.Editing(), i, Propagation::ByNameAndOutline);
         }},
        {"修改矩形",  // by right click: no propagation
         [](ViewRig& rig) {
             rig.ui.QueueAnswer([](DialogModel& m) {
                 auto& d = dynamic_cast<CRectDlg&>(m);
                 d.m_Name = "另一种材料";
                 d.m_Conductivity = 0.7f;
                 return DialogResult::Ok;
             });
             ModifyRect(rig.doc.Editing(), Rightmost(rig.doc.Section().Rects), Propagation::None);
         }},
        {"删除矩形",
         [](ViewRig& rig) {
             rig.ui.QueueAnswer([](DialogModel& m) {
                 dynamic_cast<CRectDlg&>(m).OnDelete();
                 return DialogResult::Ok;
             });
             ModifyRect(rig.doc.Editing(), Topmost(rig.doc.Section().Rects), Propagation::ByNameAndOutline);
         }},
        {"移动矩形",
         [](ViewRig& rig) {
             const int i = Topmost(rig.doc.Section().Rects);
             const RectItem& r = rig.doc.Section().Rects.Item(i);
             const float up = r.Y2 - r.Y1 + 10;  // clear of every other rectangle
             rig.ui.QueueAnswer([up](DialogModel& m) {
                 auto& d = dynamic_cast<CMoveDlg&>(m);
                 d.m_X = 0;  // not the last shift: the step depends on the section alone
                 d.m_Y = up;
                 return DialogResult::Ok;
             });
             MoveRectByClick(rig.doc.Editing(), i);
         }},
        {"拷贝矩形",
         [](ViewRig& rig) {
             rig.ui.QueueAnswer([](DialogModel& m) {
                 dynamic_cast<CCopyDlg&>(m).m_Direction = 0;  // up
                 return DialogResult::Ok;
             });
             CopyRectByClick(rig.doc.Editing(), Topmost(rig.doc.Section().Rects));
         }},
        {"拷贝一行矩形",
         [](ViewRig& rig) {
             rig.ui.QueueAnswer([](DialogModel& m) {
                 dynamic_cast<CCopyRowDlg&>(m).m_Direction = 0;  // up
                 return DialogResult::Ok;
             });
             CopyRowByClick(rig.doc.Editing(), Topmost(rig.doc.Section().Rects));
         }},
        {"拷贝一列矩形",
         [](ViewRig& rig) {
             rig.ui.QueueAnswer([](DialogModel& m) {
                 dynamic_cast<CCopyColumnDlg&>(m).m_Direction = 1;  // right
                 return DialogResult::Ok;
             });
             CopyColumnByClick(rig.doc.Editing(), Rightmost(rig.doc.Section().Rects));
         }},
        {"图形平移",
         [](ViewRig& rig) {
             rig.ui.QueueAnswer([](DialogModel& m) {
                 auto& d = dynamic_cast<CPanDlg&>(m);
                 d.m_X = 30;
                 d.m_Y = -20;
                 return DialogResult::Ok;
             });
             rig.doc.OnCommand(ID_PAN);
         }},
        {"图形翻转",
         [](ViewRig& rig) {
             rig.ui.QueueAnswer([](DialogModel& m) {
                 auto& d = dynamic_cast<CFlipDlg&>(m);
                 d.m_Horizontal = true;
                 d.m_Vertical = true;
                 return DialogResult::Ok;
             });
             rig.doc.OnCommand(ID_FLIP);
         }},
        {"图形旋转", [](ViewRig& rig) { rig.doc.OnCommand(ID_ROTATE); }},
        {"更换材料",
         [](ViewRig& rig) {
             rig.ui.QueueAnswer([](DialogModel& m) {
                 auto& d = dynamic_cast<CMaterialDlg&>(m);
                 d.m_Selected = 3;
                 d.m_Conductivity[3] = 0.035f;
                 return DialogResult::Ok;
             });
             ChangeMaterial(rig.doc.Editing(), Topmost(rig.doc.Section().Rects));
         }},
        {"设定内部边界",
         [](ViewRig& rig) {
             // A rectangle placed against the topmost one, its sides all third kind, so that
             // there are touching sides to make internal.
             test::EditSection(rig.doc, EditKind::Draw, [](Section& s) {
                 const RectItem top = s.Rects.Item(Topmost(s.Rects));
                 RectItem& r = s.Rects.Item(s.Rects.AppendSlot());
                 r = top;
                 r.Y1 = top.Y2;
                 r.Y2 = top.Y2 + 100;
                 for (int side = 0; side < 4; ++side) r.Kind[side] = ThirdKind;
             });
             rig.doc.OnCommand(ID_SET_INTERNAL_BOUNDARIES);
         }},
        {"材料选择",
         [](ViewRig& rig) {
             rig.ui.QueueAnswer([](DialogModel& m) {
                 auto& d = dynamic_cast<CMaterialDlg&>(m);
                 d.m_Names[5] = "岩棉板";
                 d.m_Density[5] = 120;
                 return DialogResult::Ok;
             });
             rig.doc.OnCommand(ID_DRAW_RECT);  // the draw command opens the material dialog
             rig.doc.OnCommand(ID_DRAW_RECT);  // and the mode goes off again
         }},
    };
    return commands;
}

/// The sections the commands run on: the shipped wall corner, and a generated one.
std::unique_ptr<ViewRig> OpenSection(bool generated) {
    auto rig = std::make_unique<ViewRig>(800, 600);
    if (generated) {
        test::GenerateSection(rig->doc.Workspace(), 24, 2.0f);
        test::AdoptWorkspaceTable(rig->doc);
    } else {
        EXPECT_TRUE(rig->doc.OnOpenDocument(std::string(KORVI_EXAMPLES_DIR) + "/wall-corner.kvd"));
    }
    return rig;
}

class EveryCommandUndoes : public ::testing::TestWithParam<bool> {};

TEST_P(EveryCommandUndoes, ToTheSectionBeforeItAndRedoesToTheSectionAfterIt) {
    for (const Command& command : EveryCommand()) {
        SCOPED_TRACE(command.label);
        auto rig = OpenSection(GetParam());
        const Snapshot opened = SnapshotOf(rig->doc);
        command.give(*rig);
        ASSERT_TRUE(rig->ui.Messages().empty()) << rig->ui.Messages().front();
        ASSERT_TRUE(rig->doc.CanUndo());
        EXPECT_EQ(rig->doc.UndoPrompt(), std::string("恢复：") + command.label);
        const Snapshot after = SnapshotOf(rig->doc);
        ASSERT_NE(after, opened);

        // The command's own step, then whatever prepared it.
        ASSERT_TRUE(rig->doc.OnCommand(ID_EDIT_UNDO));
        Snapshot before = SnapshotOf(rig->doc);
        EXPECT_EQ(rig->doc.RedoPrompt(), std::string("重做：") + command.label);
        while (rig->doc.CanUndo()) rig->doc.OnCommand(ID_EDIT_UNDO);
        EXPECT_EQ(SnapshotOf(rig->doc), opened);
        EXPECT_FALSE(rig->doc.IsModified());
        while (rig->doc.CanRedo()) rig->doc.OnCommand(ID_EDIT_REDO);
        EXPECT_EQ(SnapshotOf(rig->doc), after);
        rig->doc.OnCommand(ID_EDIT_UNDO);
        EXPECT_EQ(SnapshotOf(rig->doc), before);
        // The workspace calculates the section the document shows.
        EXPECT_TRUE(TableImage::Of(rig->doc.Workspace().Rects) == TableImage::Of(rig->doc.Section().Rects));
    }
}

INSTANTIATE_TEST_SUITE_P(Sections, EveryCommandUndoes, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Generated" : "WallCorner"; });

// ---- a random sequence of edits, undos and redos ---------------------------------------

/// A random edit that depends only on the section it is given and its own numbers, so that
/// replaying it on the same section gives the same change.
struct RandomEdit {
    int command;  // index into EveryCommand, the draw and the catalogue edit left out
    int k;        // which rectangle, as a fraction of the slots

    void Give(ViewRig& rig) const {
        if (command < 0) {
            // Move slot k (of the live ones) by a fixed amount.
            const Rect& t = rig.doc.Section().Rects;
            std::vector<int> live;
            for (int i = 0; i < t.Count; ++i)
                if (t.IsLive(i)) live.push_back(i);
            if (live.empty()) return;
            rig.ui.QueueAnswer([dx = static_cast<float>(k % 7 * 10 - 30)](DialogModel& m) {
                auto& d = dynamic_cast<CMoveDlg&>(m);
                d.m_X = dx;
                d.m_Y = 0;
                return DialogResult::Ok;
            });
            MoveRectByClick(rig.doc.Editing(), live[static_cast<std::size_t>(k) % live.size()]);
            return;
        }
        EveryCommand()[static_cast<std::size_t>(command)].give(rig);
    }
};

TEST(UndoRedoSequence, TwoHundredRandomStepsEndAsAReplayOfTheSurvivingEdits) {
    std::mt19937 random(20240601u);
    auto rig = OpenSection(false);
    const Section start = rig->doc.Section();
    // The commands that keep to the section's own rectangles (the draw and the catalogue edit
    // add nothing new to the test of the history); -1 is a move by a varying amount.
    const std::vector<int> commands = {-1, 1, 2, 4, 5, 8, 9, 10, 11};  // no delete: the section keeps its rectangles
    std::vector<RandomEdit> done;                                      // edits the document's section has, in order
    std::vector<RandomEdit> undone;
    std::size_t forgotten = 0;  // the oldest edits past the history's reach
    int undos = 0, redos = 0;
    for (int step = 0; step < 200; ++step) {
        const int roll = static_cast<int>(random() % 10);
        if (roll < 3) {
            ASSERT_EQ(rig->doc.CanUndo(), done.size() > forgotten) << step;
            if (!rig->doc.CanUndo()) continue;
            rig->doc.OnCommand(ID_EDIT_UNDO);
            undone.push_back(done.back());
            done.pop_back();
            ++undos;
        } else if (roll < 5) {
            ASSERT_EQ(rig->doc.CanRedo(), !undone.empty()) << step;
            if (!rig->doc.CanRedo()) continue;
            rig->doc.OnCommand(ID_EDIT_REDO);
            done.push_back(undone.back());
            undone.pop_back();
            ++redos;
        } else {
            const RandomEdit edit{commands[random() % commands.size()], static_cast<int>(random() % 1000)};
            const SectionImage before = SectionImage::Of(rig->doc.Section());
            edit.Give(*rig);
            rig->ui.ClearMessages();  // a refused step (a full table, the range) is no edit
            if (SectionImage::Of(rig->doc.Section()) == before) continue;
            done.push_back(edit);
            undone.clear();
            if (done.size() - forgotten > EditHistory::kMaxSteps) ++forgotten;
        }
    }
    EXPECT_GT(undos, 30);
    EXPECT_GT(redos, 10);

    auto replay = std::make_unique<ViewRig>(800, 600);
    replay->doc.ReplaceSection(start);
    replay->doc.Workspace().Rects = start.Rects;
    for (const RandomEdit& edit : done) edit.Give(*replay);
    EXPECT_TRUE(SectionImage::Of(replay->doc.Section()) == SectionImage::Of(rig->doc.Section()));
    EXPECT_EQ(SectionPartOfFile(replay->doc), SectionPartOfFile(rig->doc));
}

}  // namespace
}  // namespace korvi
