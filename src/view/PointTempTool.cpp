#include "view/PointTempTool.h"

#include "model/ViewReadouts.h"
#include "results/PointTemp.h"
#include "results/PointTempCommand.h"

namespace korvi {

void PointTempTool::Move(PixelPoint p) {
    const float temp = PointTemp(context_.Workspace(), context_.Geometry(), p.x, p.y);
    context_.Ui().SetStatusPane(kCornerPane, PointTempReadout(temp));
}

}  // namespace korvi
