#include "results/ResultsMonitor.h"

#include "results/BoundaryTemp.h"
#include "results/ResultLayers.h"
#include "results/SideHeatFlow.h"

namespace korvi {

void ResultsMonitor::ShowProgress(TempField& workspace, Canvas& canvas) {
    // The blocks were checked before the iteration began, so this cannot fail here.
    MakeBoundaryTemp(workspace, ui_);
    DrawResultLayers(workspace, canvas, view_, ProgressLayers(workspace));
}

int ResultsMonitor::Evaluate(TempField& workspace) {
    if (!MakeBoundaryTemp(workspace, ui_)) return 0;
    MakeSideHeatFlow(workspace);
    return 1;
}

}  // namespace korvi
