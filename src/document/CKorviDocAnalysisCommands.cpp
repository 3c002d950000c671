// The document's analysis commands on a solved section: the linear thermal transmittance ψ,
// the heat-flow summary of the third-kind sides and the dew-point check. Each says which mesh
// its figures came from, and adds the calculation mesh's figures while AutomaticResult holds.

#include <cmath>

#include "document/CKorviDoc.h"
#include "model/RectDrawing.h"
#include "platform/Canvas.h"
#include "platform/Format.h"
#include "results/AutoMeshText.h"
#include "results/CDewPointDlg.h"
#include "results/CScaleBoundsDlg.h"
#include "results/DewPointCheck.h"
#include "results/HeatFlowSummary.h"
#include "results/LinearTransmittance.h"
#include "results/SectionAnalysis.h"
#include "solver/RecordPlace.h"

namespace korvi {
namespace {

/// The pause between the stages of the ψ display, ms.
constexpr int kStagePause = 2000;

}  // namespace

void CKorviDoc::OnLinearTransmittance() {
    TempField& ws = *workspace_;
    const TransmittanceAnalysis analysis = AnalyseTransmittance(ws, {});
    const LinearTransmittance& result = analysis.Transmittance;
    if (!result.Refusal.empty()) {
        // The message alone does not say which marks the command looks for.
        ui_.MessageBox(result.Refusal == kTransmittanceConditionsMessage
                           ? result.Refusal + "\n 需在矩形的属性中勾选：“热流”和“长度”（所计算的边），“计算热阻”（主断面的矩形）。"
                           : result.Refusal);
        return;
    }
    // What entered the result is shown group by group, straight onto the window: the main
    // section with its mesh, the sides whose length counts, the sides whose heat counts.
    const MaterialColourTable& colours = state_.MaterialColours;
    const auto stage = [&](auto draw) {
        if (window_) {
            draw(window_->BeginDraw());
            window_->EndDraw();
        }
        ui_.Sleep(kStagePause);
    };
    stage([&](Canvas& dc) {
        for (int k : result.MainRecords) DrawRectangle(ws.Rects, k, dc, view_, colours, 1);
    });
    const auto drawMarkedSides = [&](Canvas& dc, const std::int32_t (RectItem::*flags)[4], int colour) {
        for (int k = 0; k < TableRecords(ws.Rects); ++k) {
            if (!ws.Rects.IsLive(k)) continue;
            for (int side = Left; side <= Top; ++side)
                if ((ws.Rects.Item(k).*flags)[side]) DrawSide(ws.Rects, k, dc, view_, colours, side, colour);
        }
    };
    stage([&](Canvas& dc) { drawMarkedSides(dc, &RectItem::LengthFlag, 1); });
    stage([&](Canvas& dc) { drawMarkedSides(dc, &RectItem::HeatFlowFlag, 3); });
    // Two decimals hide a third that matters (−0.06 for −0.0591): ψ again to four, with L2D.
    const double l2d = result.Headline() ? result.Headline()->L2D : 0.0;
    // Then which mesh the figures came from, and the calculation mesh's own while it holds.
    const AutoMeshResult* automatic = AutomaticResult();
    ui_.MessageBox(LinearTransmittanceMessage(result) +
                   Format("\n ψ = %.4f W/(m*K)    L2D = %.4f W/(m*K)\n", result.Psi, l2d) + UserMeshLine(ws) +
                   (automatic ? AutoMeshTransmittanceText(*automatic, ws.Rects, analysis) : ""));
}

void CKorviDoc::OnHeatFlowSummary() {
    const AutoMeshResult* automatic = AutomaticResult();
    ui_.MessageBox(HeatFlowSummaryText(ComputeHeatFlowSummary(*workspace_)) + "\n" + UserMeshLine(*workspace_) +
                   (automatic ? AutoMeshSummary(*automatic) : ""));
}

void CKorviDoc::OnDewPoint() {
    TempField& ws = *workspace_;
    const std::optional<DewPointAirs> airs = FindDewPointAirs(ws);
    if (!airs) {
        ui_.MessageBox(kNoIndoorAirMessage);
        return;
    }
    CDewPointDlg dialog;
    dialog.m_SectionFRsi = SectionFactor(CheckDewPoint(ws, {}));
    dialog.m_SectionFRsiAtStandardRsi = SectionFactor(CheckDewPoint(ws, {}, kIso13788InnerResistance));
    dialog.m_UserMeshLine = UserMeshLine(ws);
    dialog.m_Automatic = AutomaticResult();
    dialog.Start(*airs);
    ui_.RunModal(dialog);  // either button applies the bounds
    // The parts colder than the mould temperature are hatched over the map, whose lowest
    // colour marks those colder than the dew point.
    ws.ShowMouldHatch = std::isfinite(dialog.m_Mould.MouldTemp) ? 1 : 0;
    ws.MouldHatchTemp = static_cast<float>(dialog.m_Mould.MouldTemp);
    if (std::isfinite(dialog.m_DewPoint)) {
        // The scale runs from the dew point up to the indoor air found on the sides, kept in
        // order as the colour-scale dialog keeps it.
        CScaleBoundsDlg bounds;
        bounds.m_Low = dialog.m_DewPoint;
        bounds.m_High = airs->Indoor;
        bounds.Store(ws);
        SetModifiedFlag();
    }
    ws.ShowColourMap = 0;
    OnColourMap();
}

}  // namespace korvi
