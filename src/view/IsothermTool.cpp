/*
 * Draws an isotherm at once, then remembers its level in the workspace.
 */
#include "view/IsothermTool.h"

#include "results/ColourMap.h"
#include "results/PointTemp.h"

namespace korvi {

void IsothermTool::Press(PixelPoint p) {
    TempField& workspace = context_.Workspace();
    float level = kNoPointTemp;
    context_.DrawNow(
        [&](Canvas& dc) { level = DrawIsotherm(workspace, dc, context_.Geometry(), p.x, p.y, kNoPointTemp); });
    // With a full list the isotherm is still drawn, just not stored; the test also keeps the index
    // below kMaxIsotherms.
    if (level == kNoPointTemp || workspace.IsothermCount >= kMaxIsotherms) return;
    workspace.IsothermLevels[static_cast<std::size_t>(workspace.IsothermCount)] = level;
    workspace.IsothermCount += 1;
}

}  // namespace korvi
