/*
 * Finds the coldest point on the surfaces facing the warmer air, rates it as a temperature factor,
 * and can change the surface resistance there. Both section functions pick their sides through
 * ForSidesAtAir, which compares air temperatures exactly, so warm should be the value WarmAir
 * returns. LowestInnerSurface reads BoundaryTemp, which must already hold the face values.
 */
#include "results/InnerSurface.h"

#include <algorithm>

#include "model/BoundaryKind.h"
#include "solver/RecordPlace.h"

namespace korvi {
namespace {

/// Calls f(record, side, place) for every third-kind side of a placed record whose air is tf.
template <typename Workspace, typename F>
void ForSidesAtAir(Workspace& ws, float tf, F f) {
    for (int k = 0; k < TableRecords(ws.Rects); ++k) {
        const std::optional<RecordPlace> p = FindRecordPlace(ws, k);
        if (!p) continue;
        for (int side = Left; side <= Top; ++side) {
            const RectItem& r = ws.Rects.Item(k);
            if (r.Kind[side] == ThirdKind && r.Temp[side] == tf) f(k, side, *p);
        }
    }
}

}  // namespace

float WarmAir(const LinearTransmittance& t) { return std::max(t.Tf1, t.Tf2); }
float ColdAir(const LinearTransmittance& t) { return std::min(t.Tf1, t.Tf2); }

std::optional<SurfaceMinimum> LowestInnerSurface(const TempField& ws, float warm) {
    std::optional<SurfaceMinimum> lowest;
    ForSidesAtAir(ws, warm, [&](int k, int side, const RecordPlace& p) {
        const int seg = p.Block.SegmentStart(side);
        // A side of 4 cells has 6 values: index 0 and index 5 are its two ends.
        for (int m = 0; m <= p.Block.Cells(side) + 1; ++m) {
            const float v = ws.BoundaryTemp[static_cast<std::size_t>(seg + m)];
            // The strict comparison keeps the first point found when several are equally cold.
            if (!lowest || v < lowest->Value) lowest = SurfaceMinimum{v, k, side, SideValuePoint(ws.Rects.Item(k), p, side, m)};
        }
    });
    return lowest;
}

double TemperatureFactor(float theta, const LinearTransmittance& t) {
    // Needs two different airs. A surface at 14 C between 20 and -5 C gives 19 / 25 = 0.76.
    return (static_cast<double>(theta) - ColdAir(t)) / (static_cast<double>(WarmAir(t)) - ColdAir(t));
}

void SetInnerResistance(TempField& ws, float warm, double rsi) {
    ForSidesAtAir(ws, warm, [&](int k, int side, const RecordPlace&) {
        // rsi must not be zero; 0.25 gives a coefficient of 4.
        ws.Rects.Item(k).Alpha[side] = static_cast<float>(1.0 / rsi);
    });
}

}  // namespace korvi
