#include "results/ResultsMonitor.h"

#include "results/BoundaryTemp.h"
#include "results/ResultLayers.h"
#include "results/SideHeatFlow.h"

namespace korvi {

int ResultsMonitor::BoundaryTemps(TempField& workspace) {
    return network_ ? MakeBoundaryTemp(workspace, ui_, network_->Mesh()) : MakeBoundaryTemp(workspace, ui_);
}

void ResultsMonitor::ShowProgress(TempField& workspace) {
    // The blocks were checked before the iteration began, so this cannot fail here.
    BoundaryTemps(workspace);
    if (canvas_) DrawResultLayers(workspace, *canvas_, view_, ProgressLayers(workspace));
    shown_.ShowProgress(workspace);
}

int ResultsMonitor::Evaluate(TempField& workspace) {
    if (!BoundaryTemps(workspace)) return 0;
    MakeSideHeatFlow(workspace);
    return shown_.Evaluate(workspace);
}

}  // namespace korvi
