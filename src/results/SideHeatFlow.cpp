#include "results/SideHeatFlow.h"

#include <array>

#include "model/BoundaryKind.h"
#include "solver/RecordPlace.h"

namespace korvi {
namespace {

/// A flow's share of its total in percent. The only way a total can be 0 is a section whose
/// outflow sides all carry exactly no heat; a zero flow then has a zero share, so no share
/// is ever undefined.
float Share(float flow, float total) { return total == 0.0f ? 0.0f : flow * 100.0f / total; }

}  // namespace

void MakeSideHeatFlow(TempField& ws) {
    std::array<bool, Rect::MaxRect> placed{};
    for (int k = 0; k < TableRecords(ws.Rects); ++k)
        placed[static_cast<std::size_t>(k)] = FindRecordPlace(ws, k).has_value();
    // Calls f(record, side, entry) for every third-kind side of a placed record, in table
    // and side order.
    const auto forEachThirdKindSide = [&](auto f) {
        for (int k = 0; k < TableRecords(ws.Rects); ++k) {
            if (!placed[static_cast<std::size_t>(k)]) continue;
            const RectItem& r = ws.Rects.Item(k);
            for (int side = Left; side <= Top; ++side)
                if (r.Kind[side] == ThirdKind) f(r, side, static_cast<std::size_t>(4 * k + side));
        }
    };

    ws.TotalInflow = 0.0f;
    ws.TotalOutflow = 0.0f;
    forEachThirdKindSide([&](const RectItem& r, int side, std::size_t entry) {
        const float length = IsVertical(side) ? r.Y2 - r.Y1 : r.X2 - r.X1;  // mm
        const float density = (r.Temp[side] - ws.SideMeanTemp[entry]) * r.Alpha[side];
        const float flow = density * length * 0.001f;
        ws.SideFluxDensity[entry] = density;
        ws.SideHeatFlow[entry] = flow;
        if (flow > 0.0f)
            ws.TotalInflow += flow;
        else
            ws.TotalOutflow += flow;
    });
    forEachThirdKindSide([&](const RectItem&, int, std::size_t entry) {
        const float flow = ws.SideHeatFlow[entry];
        ws.SidePercent[entry] = Share(flow, flow > 0.0f ? ws.TotalInflow : ws.TotalOutflow);
    });
}

}  // namespace korvi
