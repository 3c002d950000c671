#include "view/PointTempTool.h"

#include "model/ViewReadouts.h"
#include "results/PointGrid.h"
#include "results/PointTemp.h"
#include "results/PointTempCommand.h"

namespace korvi {

void PointTempTool::Move(PixelPoint p) {
    // While the document keeps the calculation mesh's result the read-out gives its
    // temperature at the world point of the pixel, as the point table does.
    const ViewGeometry& view = context_.Geometry();
    const AutoMeshResult* automatic = context_.Document().AutomaticResult();
    const float temp =
        automatic ? CalculationMeshTemperature(context_.Workspace().Rects, *automatic)(view.ClientToWorldX(p.x), view.ClientToWorldY(p.y))
                  : PointTemp(context_.Workspace(), view, p.x, p.y);
    context_.Ui().SetStatusPane(kCornerPane, PointTempReadout(temp, automatic != nullptr));
}

}  // namespace korvi
