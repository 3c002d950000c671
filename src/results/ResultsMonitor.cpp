#include "results/ResultsMonitor.h"

#include "results/BoundaryTemp.h"
#include "results/ResultLayers.h"
#include "results/SideHeatFlow.h"

namespace korvi {

void ResultsMonitor::ShowProgress(TempField& workspace) {
    // The blocks were checked before the iteration began, so this cannot fail here.
    MakeBoundaryTemp(workspace, ui_);
    if (canvas_) DrawResultLayers(workspace, *canvas_, view_, ProgressLayers(workspace));
    shown_.ShowProgress(workspace);
}

int ResultsMonitor::Evaluate(TempField& workspace) {
    if (!MakeBoundaryTemp(workspace, ui_)) return 0;
    MakeSideHeatFlow(workspace);
    return shown_.Evaluate(workspace);
}

}  // namespace korvi
