// The automatic mesh's figures in the document: kept beside the calculation's result while the
// section is in the state it was calculated in, and shown by the analysis commands with the
// mesh each figure came from.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "document/CKorviDoc.h"
#include "document/CommandIds.h"
#include "document/report/ReportAnalyses.h"
#include "platform/headless/ScriptedUiServices.h"
#include "results/AutoMeshText.h"
#include "results/CDewPointDlg.h"
#include "results/HeatFlowSummary.h"
#include "results/SolveCopy.h"
#include "support/DocumentTable.h"

namespace korvi {
namespace {

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

class AutomaticResultTest : public ::testing::Test {
protected:
    ViewGeometry view;
    ScriptedUiServices ui;
    std::unique_ptr<CKorviDoc> doc = std::make_unique<CKorviDoc>(view, ui);

    void SetUp() override {
        ASSERT_TRUE(doc->OnOpenDocument(std::string(KORVI_EXAMPLES_DIR) + "/wall-corner.kvd"));
        Modify(5);  // a step to undo
    }

    /// An edit that keeps the section solvable: a specific heat, which the steady field does not read.
    void Modify(float specificHeat) {
        test::EditSection(*doc, EditKind::Modify, [=](Section& s) { s.Rects.Item(0).SpecificHeat = specificHeat; });
    }
    /// F5 with the automatic mesh among the end conditions, as the desktop program's worker runs it.
    void CalculateWithAutomaticMesh() {
        std::unique_ptr<TempField> copy = doc->StartCalculation();
        SolvedCopy solved = SolveCopy(*copy, {});
        ASSERT_TRUE(solved.Computed()) << solved.Problem;
        AutoMeshResult automatic = SolveOnAutomaticMesh(solved.Workspace->Rects, {}, nullptr);
        ASSERT_TRUE(automatic.Solved()) << automatic.Problem;
        doc->FinishCalculation(std::move(solved.Workspace), solved.Report, std::move(automatic));
        ASSERT_EQ(doc->Workspace().Computed, 1);
    }
    bool Undo() { return doc->UpdateCommand(ID_EDIT_UNDO).enabled && doc->OnCommand(ID_EDIT_UNDO); }
    bool Redo() { return doc->UpdateCommand(ID_EDIT_REDO).enabled && doc->OnCommand(ID_EDIT_REDO); }
    std::string Summary() {
        ui.ClearMessages();
        EXPECT_TRUE(doc->OnCommand(ID_HEAT_FLOW_SUMMARY));
        return ui.Messages().empty() ? std::string() : ui.Messages().back();
    }
};

TEST_F(AutomaticResultTest, ThePsiSummaryAndDewPointShowTheCalculationMeshBesideTheUserMesh) {
    CalculateWithAutomaticMesh();
    const AutoMeshResult* automatic = doc->AutomaticResult();
    ASSERT_NE(automatic, nullptr);
    TempField& ws = doc->Workspace();
    EXPECT_EQ(ws.COLUMS, 60);  // the workspace keeps the user mesh's result

    EXPECT_EQ(Summary(), HeatFlowSummaryText(ComputeHeatFlowSummary(ws)) + "\nMesh: user mesh, 60 x 60 nodes\n" +
                             AutoMeshSummary(*automatic));

    ui.ClearMessages();
    ASSERT_TRUE(doc->OnCommand(ID_LINEAR_TRANSMITTANCE));
    ASSERT_EQ(ui.Messages().size(), 1u);
    const std::string psi = ui.Messages()[0];
    const std::size_t mesh = psi.find("\nMesh: user mesh, 60 x 60 nodes\nMesh: calculation mesh, ");
    ASSERT_NE(mesh, std::string::npos) << psi;
    EXPECT_EQ(psi.substr(mesh + 1), UserMeshLine(ws) + AutoMeshTransmittanceText(*automatic, ws.Rects,
                                                                                   AnalyseTransmittance(ws, {})));
    EXPECT_TRUE(Has(psi, "  psi           ") && Has(psi, "(estimated error ")) << psi;

    std::string shown;
    float dewPoint = 0;
    ui.QueueAnswer([&](DialogModel& model) {
        auto& d = dynamic_cast<CDewPointDlg&>(model);
        shown = d.m_MeshText;
        dewPoint = d.m_DewPoint;
        d.m_IndoorText = "25";  // the margin follows the dew point typed for
        d.OnEditChange(CDewPointDlg::kIndoorId);
        EXPECT_EQ(d.m_MeshText, "Mesh: user mesh, 60 x 60 nodes\n" + AutoMeshDewPointText(*automatic, d.m_DewPoint));
        return DialogResult::Cancel;
    });
    ASSERT_TRUE(doc->OnCommand(ID_DEW_POINT));
    EXPECT_EQ(shown, "Mesh: user mesh, 60 x 60 nodes\n" + AutoMeshDewPointText(*automatic, dewPoint)) << shown;
    EXPECT_TRUE(Has(shown, "K above the dew point 12.04 C")) << shown;
}

TEST_F(AutomaticResultTest, AnEditDropsItAndAnUndoOrRedoBackToTheCalculatedSectionBringsItBack) {
    CalculateWithAutomaticMesh();
    ASSERT_NE(doc->AutomaticResult(), nullptr);

    Modify(6);
    EXPECT_EQ(doc->AutomaticResult(), nullptr);
    ASSERT_TRUE(Undo());  // the section calculated, and its result, come back
    ASSERT_EQ(doc->Workspace().Computed, 1);
    EXPECT_NE(doc->AutomaticResult(), nullptr);
    EXPECT_TRUE(Has(Summary(), "Mesh: calculation mesh, "));

    ASSERT_TRUE(Undo());  // before the calculated section
    EXPECT_EQ(doc->AutomaticResult(), nullptr);
    ASSERT_TRUE(Redo());
    EXPECT_NE(doc->AutomaticResult(), nullptr);

    // An edit that keeps the user mesh's result (the catalogue is not calculated) still leaves
    // the state calculated: the messages then say the figures are the user mesh's alone.
    test::EditSection(*doc, EditKind::Catalogue, [](Section& s) { s.Catalogue.Density[1] += 100; });
    ASSERT_EQ(doc->Workspace().Computed, 1);
    EXPECT_EQ(doc->AutomaticResult(), nullptr);
    const std::string summary = Summary();
    EXPECT_TRUE(summary.ends_with("\nMesh: user mesh, 60 x 60 nodes\n")) << summary;
}

TEST_F(AutomaticResultTest, ANewCalculationNewAndOpenDropIt) {
    CalculateWithAutomaticMesh();
    ASSERT_TRUE(doc->RunCalculation().Computed());  // F5 without the automatic mesh
    EXPECT_EQ(doc->AutomaticResult(), nullptr);

    CalculateWithAutomaticMesh();
    std::unique_ptr<TempField> copy = doc->StartCalculation();
    doc->FinishCalculation(std::move(copy), CalculationReport{});  // a run that reached no field
    EXPECT_EQ(doc->AutomaticResult(), nullptr);

    CalculateWithAutomaticMesh();
    ASSERT_TRUE(doc->OnNewDocument());  // the section stays on screen, in a document of its own
    EXPECT_EQ(doc->AutomaticResult(), nullptr);

    CalculateWithAutomaticMesh();
    ASSERT_TRUE(doc->OnOpenDocument(std::string(KORVI_EXAMPLES_DIR) + "/wall-corner.kvd"));
    EXPECT_EQ(doc->AutomaticResult(), nullptr);
}

TEST_F(AutomaticResultTest, TheReportTakesTheSolveMadeAlreadyInsteadOfSolvingAgain) {
    CalculateWithAutomaticMesh();
    ReportRequest request;
    request.AutomaticSolved = doc->AutomaticResult();
    const ReportAnalyses analyses = CollectReportAnalyses(doc->Workspace(), request);
    ASSERT_TRUE(analyses.Automatic.has_value());
    // A solve of its own would have taken its own time.
    EXPECT_EQ(analyses.Automatic->Seconds, doc->AutomaticResult()->Seconds);
    EXPECT_EQ(analyses.Automatic->Figures.TotalHeatFlow(), doc->AutomaticResult()->Figures.TotalHeatFlow());
}

}  // namespace
}  // namespace korvi
