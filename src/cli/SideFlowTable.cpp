/*
 * Formats the third-kind sides as fixed-width text lines, one for each entry ThirdKindSides gives,
 * with the totals read from the workspace rather than summed here.
 */
#include "cli/SideFlowTable.h"

#include "model/BoundaryKind.h"
#include "platform/Format.h"

namespace korvi {

std::string SideFlowTable(const TempField& ws) {
    // This line does not pass through Format, so its % stands single.
    std::string text = "rect  side        Tf      α   surface T   q W/(m*m)   Q W/m   share %\n";
    for (const ThirdKindSide& side : ThirdKindSides(ws)) {
        const RectItem& r = ws.Rects.Item(side.Rect);
        const int s = side.Side;
        // Entry indexes the workspace's result arrays, while Rect and Side find the inputs in the
        // rectangle.
        const std::size_t e = side.Entry;
        text += Format("%4d  %-6s %7.2f %6.2f %11.3f %11.4f %7.4f %9.2f\n", side.Rect, SideName(s),
                       static_cast<double>(r.Temp[s]), static_cast<double>(r.Alpha[s]),
                       static_cast<double>(ws.SideMeanTemp[e]), static_cast<double>(ws.SideFluxDensity[e]),
                       static_cast<double>(ws.SideHeatFlow[e]), static_cast<double>(ws.SidePercent[e]));
    }
    text += Format("TotalInflow  %.4f W/m\nTotalOutflow %.4f W/m\n", static_cast<double>(ws.TotalInflow),
                   static_cast<double>(ws.TotalOutflow));
    return text;
}

}  // namespace korvi
