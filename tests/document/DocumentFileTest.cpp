/*
 * Saves sections to real files in a temporary folder and opens them again, checking what survives
 * the round trip and what a failure leaves untouched. Tests that reopen a file mostly use a second
 * document, so that the section can only have come from the file. Opening also changes the view's
 * scale, and problems are reported as messages collected by ui. A file that cannot be read is
 * refused outright, whereas one whose stored result does not fit its section still opens, without
 * that result.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <ostream>

#include "document/CKorviDoc.h"
#include "model/BoundaryKind.h"
#include "document/ProjectFile.h"
#include "document/ProjectFileTestSection.h"
#include "platform/headless/ScriptedUiServices.h"

namespace korvi {
namespace {

namespace fs = std::filesystem;

class DocumentFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The test's name keeps the folders of different tests apart. In a parameterized test that
        // name contains a slash, which makes the path two levels deep, so the folder needs
        // create_directories and not create_directory.
        dir = fs::temp_directory_path() / ("korvi-doc-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                          "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir);
    }
    // Runs after a failed ASSERT in the test body too, so the files do not pile up.
    void TearDown() override { fs::remove_all(dir); }

    // Appends a live record from x1 to x2 with a fixed height of 100 and returns nothing; the
    // first call fills slot 0, which later tests fetch through Item(0).
    void AddRect(float x1, float x2) {
        Rect& t = doc->Workspace().Rects;
        RectItem& r = t.Item(t.AppendSlot());
        r.X1 = x1;
        r.X2 = x2;
        r.Y1 = 0;
        r.Y2 = 100;
        r.NX = r.NY = 1;
        r.Material = 1;
    }

    fs::path dir;
    ViewGeometry view;
    ScriptedUiServices ui;
    std::unique_ptr<CKorviDoc> doc = std::make_unique<CKorviDoc>(view, ui);
};

TEST_F(DocumentFileTest, SaveAndReopenDropsDeletedSlotsAndClearsTheModifiedFlag) {
    for (int i = 0; i < 5; ++i) AddRect(100.0f * i, 100.0f * i + 100);
    doc->Workspace().Rects.MarkDeleted(2);
    // Raised explicitly so that the check after saving shows the save clearing it.
    doc->SetModifiedFlag();
    const std::string path = (dir / "five.kvd").string();
    ASSERT_TRUE(doc->OnSaveDocument(path));
    EXPECT_FALSE(doc->IsModified());
    // Slot 2, the one starting at 200, is marked deleted. The file is sized for the 4 live
    // records, while the table in memory still counts 5.
    EXPECT_EQ(fs::file_size(path), ProjectFileSize(4));
    EXPECT_EQ(doc->Workspace().Rects.Count, 5);  // the table in memory keeps its slots

    ScriptedUiServices ui2;
    ViewGeometry view2;
    auto reopened = std::make_unique<CKorviDoc>(view2, ui2);
    int updates = 0;
    reopened->SetUpdateAllViews([&] { ++updates; });
    ASSERT_TRUE(reopened->OnOpenDocument(path));
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(reopened->PathName(), path);
    const Rect& t = reopened->Workspace().Rects;
    ASSERT_EQ(t.Count, 4);
    // The records after the deleted one close up: 300 moves from slot 3 to slot 2 and 400 from
    // slot 4 to slot 3.
    const float expectedX1[] = {0, 100, 300, 400};
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(t.IsLive(i));
        EXPECT_EQ(t.Item(i).X1, expectedX1[i]);
    }
}

TEST_F(DocumentFileTest, SavingStoresTheViewScaleAndOpeningRestoresIt) {
    AddRect(0, 100);
    view.Scale = 2.0f;
    const std::string path = (dir / "scaled.kvd").string();
    ASSERT_TRUE(doc->OnSaveDocument(path));

    ViewGeometry view2;  // at 1.0
    ScriptedUiServices ui2;
    auto reopened = std::make_unique<CKorviDoc>(view2, ui2);
    ASSERT_TRUE(reopened->OnOpenDocument(path));
    EXPECT_EQ(view2.Scale, 2.0f);
    // The scale in use before opening becomes the previous one.
    EXPECT_EQ(view2.PrevScale, 1.0f);
}

struct ScaleCase {
    const char* name;
    float savedScale;
    float viewScale;
    float viewPrevScale;
    // The two expected values describe the view after opening; the three fields before them are
    // the scale stored in the file and the view's state beforehand.
    float expectedScale;
    float expectedPrevScale;
};

// GoogleTest finds this overload through the namespace of ScaleCase and prints the name in its
// reports instead of the raw bytes.
void PrintTo(const ScaleCase& c, std::ostream* os) { *os << c.name; }

class DocumentOpenScale : public DocumentFileTest, public ::testing::WithParamInterface<ScaleCase> {};

TEST_P(DocumentOpenScale, RestoresTheSavedScale) {
    const ScaleCase& c = GetParam();
    // Writes the file without going through a document, which would store its own view's scale in
    // place of the one the case asks for.
    auto source = test::MakeSection(1);
    source->SavedScale = c.savedScale;
    const std::string path = (dir / "saved.kvd").string();
    ASSERT_EQ(SaveProjectFile(path, *source, test::MakeCatalogue(1)), "");

    view.Scale = c.viewScale;
    view.PrevScale = c.viewPrevScale;
    ASSERT_TRUE(doc->OnOpenDocument(path));
    EXPECT_EQ(view.Scale, c.expectedScale);
    EXPECT_EQ(view.PrevScale, c.expectedPrevScale);
    EXPECT_EQ(doc->Workspace().SavedScale, c.savedScale);
}

// Opening at a different scale moves the old scale into PrevScale: from 1 with previous 0.5, a
// file at 2 gives 2 and 1. When the scales are equal nothing moves and 0.5 stays.
INSTANTIATE_TEST_SUITE_P(Cases, DocumentOpenScale,
                         ::testing::Values(ScaleCase{"ZoomedOutFile", 2.0f, 1.0f, 0.5f, 2.0f, 1.0f},
                                           ScaleCase{"ZoomedInFile", 0.25f, 4.0f, 4.0f, 0.25f, 4.0f},
                                           ScaleCase{"SameScaleKeepsPrevScale", 1.0f, 1.0f, 0.5f, 1.0f, 0.5f}),
                         [](const auto& info) { return info.param.name; });

TEST_F(DocumentFileTest, OpeningAComputedFileShowsTheColourMapAndEnablesTheResults) {
    AddRect(0, 100);
    RectItem& r = doc->Workspace().Rects.Item(0);
    r.Conductivity = 1;
    for (int side = Left; side <= Top; ++side) {
        r.Kind[side] = FirstKind;
        // Each side gets a different temperature, 10 degrees apart, so the field to be solved is
        // not uniform.
        r.Temp[side] = 10.0f * static_cast<float>(side);
    }
    ASSERT_TRUE(doc->RunCalculation().Computed());
    const std::string path = (dir / "computed.kvd").string();
    ASSERT_TRUE(doc->OnSaveDocument(path));

    ScriptedUiServices ui2;
    auto reopened = std::make_unique<CKorviDoc>(view, ui2);
    ASSERT_TRUE(reopened->OnOpenDocument(path));
    EXPECT_EQ(reopened->Workspace().Computed, 1);
    EXPECT_EQ(reopened->Workspace().ShowColourMap, 1);
    // The same command is expected to be disabled in the next test, where the stored result is
    // dropped.
    EXPECT_TRUE(reopened->UpdateCommand(32781).enabled);
    EXPECT_TRUE(ui2.Messages().empty());
}

TEST_F(DocumentFileTest, AFileMarkedComputedWithoutAResultOpensWithTheResultDropped) {
    AddRect(0, 100);
    RectItem& r = doc->Workspace().Rects.Item(0);
    r.Conductivity = 1;
    for (int side = Left; side <= Top; ++side) r.Kind[side] = FirstKind;
    // Only the flag is set and no calculation runs, so the file claims a result but holds a mesh
    // of 0 columns by 0 rows, which cannot match the one its rectangle gives.
    doc->Workspace().Computed = 1;  // as a copy of an unsolved section could leave it
    const std::string path = (dir / "marked.kvd").string();
    ASSERT_TRUE(doc->OnSaveDocument(path));

    ScriptedUiServices ui2;
    auto reopened = std::make_unique<CKorviDoc>(view, ui2);
    ASSERT_TRUE(reopened->OnOpenDocument(path));
    EXPECT_EQ(reopened->Workspace().Computed, 0);
    EXPECT_EQ(reopened->Workspace().ShowColourMap, 0);
    EXPECT_FALSE(reopened->UpdateCommand(32781).enabled);
    ASSERT_EQ(ui2.Messages().size(), 1u);
    // Searching backwards from position 0 can only match at the very start, so this is a test for
    // the prefix.
    EXPECT_EQ(ui2.Messages()[0].rfind("保存的计算结果不能使用：\n保存的网格（0 列 × 0 行）与矩形表给出的网格", 0), 0u)
        << ui2.Messages()[0];
    EXPECT_TRUE(ui2.Messages()[0].ends_with("\n请重新计算温度场（F5）。"));
    EXPECT_FALSE(reopened->IsModified());
}

TEST_F(DocumentFileTest, ARefusedFileLeavesTheOpenSectionAndNamesTheReason) {
    AddRect(0, 100);
    // The scales, the Computed flag and the modified flag get recognisable values first, so that a
    // refused file overwriting any of them would show.
    view.Scale = 0.5f;
    view.PrevScale = 0.75f;
    doc->Workspace().Computed = 1;
    doc->SetModifiedFlag();
    const std::string path = (dir / "short.kvd").string();
    // The temporary stream is destroyed at the end of this statement, which closes the file before
    // the document opens it.
    std::ofstream(path, std::ios::binary) << "not a project";
    EXPECT_FALSE(doc->OnOpenDocument(path));
    ASSERT_EQ(ui.Messages().size(), 1u);
    EXPECT_NE(ui.Messages()[0].find(path), std::string::npos);
    EXPECT_EQ(doc->Workspace().Rects.Count, 1);
    EXPECT_EQ(doc->Workspace().Computed, 1);
    EXPECT_TRUE(doc->IsModified());
    EXPECT_TRUE(doc->PathName().empty());
    EXPECT_EQ(view.Scale, 0.5f);
    EXPECT_EQ(view.PrevScale, 0.75f);
}

TEST_F(DocumentFileTest, AMissingFileIsRefusedWithAMessage) {
    EXPECT_FALSE(doc->OnOpenDocument((dir / "absent.kvd").string()));
    EXPECT_EQ(ui.Messages().size(), 1u);
}

TEST_F(DocumentFileTest, AFailedSaveKeepsTheModifiedFlagAndReportsIt) {
    AddRect(0, 100);
    doc->SetModifiedFlag();
    // The parent folder does not exist and saving does not create it, which is what makes the save
    // fail.
    EXPECT_FALSE(doc->OnSaveDocument((dir / "no-such-folder" / "x.kvd").string()));
    EXPECT_TRUE(doc->IsModified());
    EXPECT_EQ(ui.Messages().size(), 1u);
}

}  // namespace
}  // namespace korvi
