/*
 * Runs the document's section commands without a screen and checks what each leaves behind: side
 * kinds, result flags, the modified flag, messages, drawn text and invalidated areas. The fixture
 * writes its rectangles straight into the workspace and attaches a window whose text goes to a
 * recorder, so a test can read the output back as strings and pixels. Switching the mesh on draws
 * to the window's surface during the command itself, whereas switching it off asks for a repaint.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "document/CKorviDoc.h"
#include "document/CommandIds.h"
#include "model/RectDrawing.h"
#include "platform/headless/HeadlessWindow.h"
#include "platform/headless/RecordingTextRasterizer.h"
#include "platform/headless/ScriptedUiServices.h"
#include "support/DocumentTable.h"
#include "support/SectionOnMesh.h"

namespace korvi {
namespace {

// Two rectangles side by side (0..100 and 100..250 in x) and a deleted one, at scale 1 with
// the world's y = 300 at the top of a 1000 × 400 window.
class SectionCommandsTest : public ::testing::Test {
protected:
    // The document is constructed from view and ui, so both must be declared before it. Members
    // are destroyed in reverse order, which also ends the document before the window it is
    // attached to.
    ViewGeometry view;
    ScriptedUiServices ui;
    HeadlessWindow window{1000, 400};
    RecordingTextRasterizer text;
    std::unique_ptr<CKorviDoc> doc = std::make_unique<CKorviDoc>(view, ui);

    void SetUp() override {
        view.ViewTop = 300;
        TempField& ws = doc->Workspace();
        test::AddRect(ws, 0, 0, 100, 200, 2, 4);
        test::AddRect(ws, 100, 0, 250, 100, 3, 1);
        test::AddRect(ws, -500, -500, 1000, 1000, 7, 9);
        // Counting this slot by mistake would show at once: 3 rectangles and 2*4 + 3*1 + 7*9 = 74
        // cells instead of 2 and 11.
        ws.Rects.MarkDeleted(2);
        // Each side of the live pair starts as ThirdKind, so the boundary command has a shared
        // edge to change and outer sides to leave alone.
        for (int i = 0; i < 2; ++i)
            for (int s = Left; s <= Top; ++s) test::SetSide(ws, i, s, ThirdKind, 20.0f, 8.0f);
        test::AdoptWorkspaceTable(*doc);
        window.Surface().SetTextRasterizer(&text);
        doc->AttachWindow(&window);
    }

    std::vector<std::string> Texts() const {
        std::vector<std::string> texts;
        for (const auto& c : text.Calls()) texts.push_back(c.text);
        return texts;
    }
};

// The rectangles meet at x = 100, the first over y 0..200 and the second over 0..100. Contact
// along part of a side is enough to make the taller one's right side Internal.
TEST_F(SectionCommandsTest, InternalBoundariesMarkTheDocumentModifiedAndDropTheResultWithItsMap) {
    TempField& ws = doc->Workspace();
    ws.Computed = 1;
    ws.ShowColourMap = 1;
    ASSERT_TRUE(doc->OnCommand(ID_SET_INTERNAL_BOUNDARIES));
    EXPECT_EQ(ws.Rects.Item(0).Kind[Right], Internal);
    EXPECT_EQ(ws.Rects.Item(1).Kind[Left], Internal);
    EXPECT_EQ(ws.Rects.Item(1).Kind[Top], ThirdKind);
    EXPECT_TRUE(doc->IsModified());
    EXPECT_EQ(ws.Computed, 0);
    EXPECT_EQ(ws.ShowColourMap, 0);  // no stale map is left on the screen
    EXPECT_TRUE(window.Invalidations().empty());
    EXPECT_FALSE(doc->UpdateCommand(ID_COLOUR_MAP).enabled);
}

TEST_F(SectionCommandsTest, InternalBoundariesThatChangeNothingLeaveTheDocumentAlone) {
    TempField& ws = doc->Workspace();
    doc->OnCommand(ID_SET_INTERNAL_BOUNDARIES);
    doc->SetModifiedFlag(false);
    // Set after the first run, which would have cleared it; the second run finds both touching
    // sides Internal already.
    ws.Computed = 1;
    doc->OnCommand(ID_SET_INTERNAL_BOUNDARIES);
    EXPECT_FALSE(doc->IsModified());
    EXPECT_EQ(ws.Computed, 1);
}

TEST_F(SectionCommandsTest, TotalsLeaveDeletedRectanglesOut) {
    ASSERT_TRUE(doc->OnCommand(ID_MESH_TOTALS));
    EXPECT_EQ(ui.Messages(), std::vector<std::string>{"矩形总数   = 2 \n计算节点总数 = 11"});
    EXPECT_FALSE(doc->IsModified());
}

TEST_F(SectionCommandsTest, MeshDisplayPrintsTheStatisticsEachTimeItIsSwitchedOn) {
    // Worked from the live pair: 100/2 and 150/3 both give a DX of 50, while 200/4 = 50 and 100/1
    // = 100 give the DY range. The deleted rectangle would have stretched Xmin to -500 and Xmax to
    // 1000.
    const std::vector<std::string> statistics = {
        " 共有 2 个矩形 11 个小单元（计算节点）",  " Xmin =      0.0 mm   Xmax =    250.0 mm",
        " Ymin =      0.0 mm  Ymax =    200.0 mm", " DXmin=  50.0 mm  DXmax=  50.0 mm",
        " DYmin=  50.0 mm  DYmax= 100.0 mm",
    };
    ASSERT_TRUE(doc->OnCommand(ID_SHOW_MESH));
    EXPECT_EQ(doc->Workspace().ShowMesh, 1);
    EXPECT_TRUE(doc->UpdateCommand(ID_SHOW_MESH).checked);
    EXPECT_EQ(Texts(), statistics);
    for (std::size_t k = 0; k < text.Calls().size(); ++k) {
        EXPECT_EQ(text.Calls()[k].x, 700);
        EXPECT_EQ(text.Calls()[k].y, 10 + 20 * static_cast<int>(k));
        EXPECT_EQ(text.Calls()[k].colour, kRed);
    }
    EXPECT_TRUE(window.Invalidations().empty());

    doc->OnCommand(ID_SHOW_MESH);  // off: no statistics, the whole view repaints
    EXPECT_EQ(doc->Workspace().ShowMesh, 0);
    EXPECT_EQ(Texts().size(), statistics.size());
    ASSERT_EQ(window.Invalidations().size(), 1u);
    EXPECT_EQ(window.Invalidations()[0].area, window.ClientRect());

    // The recorder is not cleared between runs, so the second printing is appended to the first.
    doc->OnCommand(ID_SHOW_MESH);
    std::vector<std::string> twice = statistics;
    twice.insert(twice.end(), statistics.begin(), statistics.end());
    EXPECT_EQ(Texts(), twice);
    EXPECT_FALSE(doc->IsModified());
}

TEST_F(SectionCommandsTest, MeshDisplayDrawsEveryLiveRectangleWithItsMesh) {
    doc->OnCommand(ID_SHOW_MESH);
    Canvas expected(1000, 400);
    DrawAllRectangles(doc->Section().Rects, expected, view, doc->State().MaterialColours, 1);
    // Compare left of the statistics, which the recording rasteriser does not paint.
    for (int y = 0; y < 400; ++y)
        for (int x = 0; x < 700; ++x) ASSERT_EQ(window.Surface().Pixel(x, y), expected.Pixel(x, y)) << x << "," << y;
}

TEST_F(SectionCommandsTest, MeshStatisticsOfAnEmptySectionShowTheSearchesStartValues) {
    {
        // The block closes the edit before the command runs. With slot 2 deleted in SetUp, no live
        // rectangle remains to replace the minimum and maximum the searches start from.
        SectionEdit edit = doc->BeginEdit(EditKind::Delete);
        edit.Section().Rects.MarkDeleted(0);
        edit.Section().Rects.MarkDeleted(1);
        edit.Commit();
    }
    doc->OnCommand(ID_SHOW_MESH);
    const std::vector<std::string> expected = {
        " 共有 0 个矩形 0 个小单元（计算节点）",    " Xmin = 100000.0 mm   Xmax = -100000.0 mm",
        " Ymin = 100000.0 mm  Ymax = -100000.0 mm", " DXmin= 10000.0 mm  DXmax= -10000.0 mm",
        " DYmin= 10000.0 mm  DYmax= -10000.0 mm",
    };
    EXPECT_EQ(Texts(), expected);
}

TEST_F(SectionCommandsTest, MeshDisplayWithoutAWindowOnlySwitches) {
    // The recorder stays installed on the window's surface, so an empty call list shows that
    // nothing was drawn there once detached.
    doc->AttachWindow(nullptr);
    doc->OnCommand(ID_SHOW_MESH);
    EXPECT_EQ(doc->Workspace().ShowMesh, 1);
    EXPECT_TRUE(text.Calls().empty());
}

}  // namespace
}  // namespace korvi
