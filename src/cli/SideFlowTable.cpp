#include "cli/SideFlowTable.h"

#include "model/BoundaryKind.h"
#include "platform/Format.h"

namespace korvi {

std::string SideFlowTable(const TempField& ws) {
    static const char* const kSideNames[4] = {"left", "bottom", "right", "top"};
    std::string text = "rect  side        Tf      α   surface T   q W/(m*m)   Q W/m   share %\n";
    const Rect& table = ws.Rects;
    for (int i = 0; i < table.Count; ++i) {
        if (table.IsDeleted(i)) continue;
        const RectItem& r = table.Item(i);
        for (int s = Left; s <= Top; ++s) {
            if (r.Kind[s] != ThirdKind) continue;
            const std::size_t e = static_cast<std::size_t>(4 * i + s);
            text += Format("%4d  %-6s %7.2f %6.2f %11.3f %11.4f %7.4f %9.2f\n", i, kSideNames[s],
                           static_cast<double>(r.Temp[s]), static_cast<double>(r.Alpha[s]),
                           static_cast<double>(ws.SideMeanTemp[e]), static_cast<double>(ws.SideFluxDensity[e]),
                           static_cast<double>(ws.SideHeatFlow[e]), static_cast<double>(ws.SidePercent[e]));
        }
    }
    text += Format("TotalInflow  %.4f W/m\nTotalOutflow %.4f W/m\n", static_cast<double>(ws.TotalInflow),
                   static_cast<double>(ws.TotalOutflow));
    return text;
}

}  // namespace korvi
