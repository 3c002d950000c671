// The document's commands that read a result check it first: one that cannot be trusted is
// refused with a message and dropped with its displays; one that stopped at the cap is used.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "document/CKorviDoc.h"
#include "document/CommandIds.h"
#include "platform/headless/ScriptedUiServices.h"
#include "support/SectionBuilder.h"
#include "support/SpoiltResults.h"

namespace korvi {
namespace {

/// The commands that read the result, each run on a freshly spoilt copy.
constexpr int kResultCommands[] = {ID_LINEAR_TRANSMITTANCE, ID_HEAT_FLOW_SUMMARY, ID_DEW_POINT,
                                   ID_POINT_TEMP,           ID_COLOUR_MAP,        ID_BOUNDARY_TEMP_CURVE,
                                   ID_COLOUR_SCALE,         ID_HEAT_FLOW_CURVE,   ID_SCALE_BOUNDS};

// Each parameter supplies a way to spoil a solved workspace and the problem text the refusal must
// contain.
class StoredResultCommands : public ::testing::TestWithParam<test::SpoiltResult> {
protected:
    ViewGeometry view;
    ScriptedUiServices ui;
    std::unique_ptr<CKorviDoc> doc = std::make_unique<CKorviDoc>(view, ui);

    /// The wall corner solved in the document, then spoilt.
    void SpoiltWallCorner() {
        // LoadSection returns its error text, so an empty string means success. The helper returns
        // void because the ASSERT macros leave the function with a plain return.
        ASSERT_EQ(test::LoadSection(std::string(KORVI_EXAMPLES_DIR) + "/wall-corner.kvd", doc->Workspace()), "");
        ASSERT_TRUE(doc->RunCalculation().Computed());
        // Spoiling has to follow the calculation, which would otherwise replace the damaged values
        // with good ones. Clearing the messages afterwards lets the test count just those of the
        // command.
        GetParam().spoil(doc->Workspace());
        ui.ClearMessages();
    }
};

TEST_P(StoredResultCommands, AreRefusedWithTheCauseAndTheResultIsDropped) {
    for (const int id : kResultCommands) {
        // A refusal drops the result, so each command needs a newly solved and spoilt one;
        // otherwise the next would already be disabled.
        SpoiltWallCorner();
        // Enabling does not look inside the result: the command is still offered here, and the
        // check comes when it runs.
        ASSERT_TRUE(doc->UpdateCommand(id).enabled) << id;
        EXPECT_TRUE(doc->OnCommand(id));
        ASSERT_EQ(ui.Messages().size(), 1u) << id;
        // rfind with start position 0 can match at the very beginning alone, which makes this a
        // prefix test.
        EXPECT_EQ(ui.Messages()[0].rfind("保存的计算结果不能使用：\n", 0), 0u) << ui.Messages()[0];
        EXPECT_NE(ui.Messages()[0].find(GetParam().problem), std::string::npos) << ui.Messages()[0];
        EXPECT_TRUE(ui.DialogsRun().empty()) << id;
        EXPECT_EQ(doc->Workspace().Computed, 0) << id;
        EXPECT_EQ(doc->Workspace().ShowColourMap, 0) << id;
        EXPECT_EQ(doc->Workspace().ShowPointTemp, 0) << id;
        EXPECT_FALSE(doc->UpdateCommand(id).enabled) << id;
    }
}

// The parameter's name becomes the test's suffix, so names must be unique and made of characters
// googletest accepts.
INSTANTIATE_TEST_SUITE_P(Cases, StoredResultCommands, ::testing::ValuesIn(test::kSpoiltResults),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(StoredResultDocument, AFieldThatStoppedAtTheCapOpensWithTheWarningAndIsUsed) {
    ViewGeometry view;
    ScriptedUiServices ui;
    auto doc = std::make_unique<CKorviDoc>(view, ui);
    ASSERT_EQ(test::LoadSection(std::string(KORVI_EXAMPLES_DIR) + "/wall-corner.kvd", doc->Workspace()), "");
    // With the direct solver off, 100 repeats are too few for this section, so the run ends at the
    // cap with a field that has not converged.
    doc->Workspace().DirectSolve = 0;
    doc->Workspace().MaxRepeat = 100;
    ASSERT_EQ(doc->RunCalculation().End, CalculationEnd::StoppedAtCap);
    const std::string path = ::testing::TempDir() + "/korvi-capped-wall-corner.kvd";
    ASSERT_TRUE(doc->OnSaveDocument(path));

    // A second set of services keeps the reopened document's messages apart from those of the
    // first.
    ScriptedUiServices ui2;
    auto reopened = std::make_unique<CKorviDoc>(view, ui2);
    ASSERT_TRUE(reopened->OnOpenDocument(path));
    ASSERT_EQ(ui2.Messages().size(), 1u);
    EXPECT_EQ(ui2.Messages()[0].rfind("保存的温度场未达到计算结束条件：最大热流残差 ", 0), 0u) << ui2.Messages()[0];
    EXPECT_EQ(reopened->Workspace().Computed, 1);
    EXPECT_EQ(reopened->Workspace().ShowColourMap, 1);
    ui2.ClearMessages();
    EXPECT_TRUE(reopened->OnCommand(ID_HEAT_FLOW_SUMMARY));
    ASSERT_EQ(ui2.Messages().size(), 1u);  // the summary itself
    // Both the refusal and the opening warning contain this word, so its absence shows that the
    // summary repeats neither.
    EXPECT_EQ(ui2.Messages()[0].find("保存的"), std::string::npos) << ui2.Messages()[0];
}

}  // namespace
}  // namespace korvi
