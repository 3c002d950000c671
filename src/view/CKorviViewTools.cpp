// The tools CKorviView starts with: one for each mouse mode.

#include "editing/RectCopies.h"
#include "editing/RectEditing.h"
#include "results/BoundaryCurves.h"
#include "view/BoundaryLabelsTool.h"
#include "view/CKorviView.h"
#include "view/ChangeMaterialTool.h"
#include "view/CopyTool.h"
#include "view/CurveTool.h"
#include "view/DrawTool.h"
#include "view/IsothermTool.h"
#include "view/ModifyTool.h"
#include "view/MouseReadoutTool.h"
#include "view/MoveTool.h"
#include "view/PointTempTool.h"

namespace korvi {

// Builds the tools and hands each to SetTool under its mode. Modes that differ in one step share a
// class: the three copy modes differ in the function passed, the two curve modes in their kind,
// drawing function and box, the two modify modes in what is carried on to other rectangles.
void CKorviView::InstallTools() {
    // A reference, not a copy: tools such as CopyTool keep a reference to the context, and a local
    // copy would be gone once this method returns.
    const ClickContext& c = clicks_;
    SetTool(MouseMode::Readout, std::make_unique<MouseReadoutTool>(geometry_, ui_));
    SetTool(MouseMode::Draw, std::make_unique<DrawTool>(c, *this));
    SetTool(MouseMode::Modify, std::make_unique<ModifyTool>(c, Propagation::ByNameAndOutline));
    SetTool(MouseMode::Move, std::make_unique<MoveTool>(c));
    SetTool(MouseMode::Copy, std::make_unique<CopyTool>(c, CopyRectByClick));
    SetTool(MouseMode::CopyRow, std::make_unique<CopyTool>(c, CopyRowByClick));
    SetTool(MouseMode::CopyColumn, std::make_unique<CopyTool>(c, CopyColumnByClick));
    SetTool(MouseMode::BoundaryLabels, std::make_unique<BoundaryLabelsTool>(c));
    // The box function has to belong to the same curve as the drawing function, since a right
    // press erases the area it gives.
    SetTool(MouseMode::HeatFlowCurve,
            std::make_unique<CurveTool>(c, CurveKind::HeatFlow, DrawHeatFlowCurve, &Rect::FlowCurveBox));
    SetTool(MouseMode::BoundaryTempCurve,
            std::make_unique<CurveTool>(c, CurveKind::BoundaryTemp, DrawBoundaryTempCurve, &Rect::TempCurveBox));
    SetTool(MouseMode::Isotherms, std::make_unique<IsothermTool>(c));
    SetTool(MouseMode::PointTemp, std::make_unique<PointTempTool>(c));
    SetTool(MouseMode::ModifyByRightClick, std::make_unique<ModifyTool>(c, Propagation::None));
    SetTool(MouseMode::ChangeMaterial, std::make_unique<ChangeMaterialTool>(c));
}

}  // namespace korvi
