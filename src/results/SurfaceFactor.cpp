/*
 * Rates the surface facing one air by its coldest point, scaled between the two air temperatures.
 * ForSidesAtAir selects the sides for both functions: one reads their boundary temperatures, the
 * other changes their coefficients in a copy, has it solved and then applies the first to it.
 */
#include "results/SurfaceFactor.h"

#include "model/BoundaryKind.h"
#include "results/SolveCopy.h"
#include "solver/RecordPlace.h"

namespace korvi {
namespace {

/// Calls f(record, side, place) for every third-kind side of a placed record whose air is tf.
template <typename F>
void ForSidesAtAir(const TempField& ws, float tf, F f) {
    for (int k = 0; k < TableRecords(ws.Rects); ++k) {
        const std::optional<RecordPlace> p = FindRecordPlace(ws, k);
        if (!p) continue;
        for (int side = Left; side <= Top; ++side) {
            const RectItem& r = ws.Rects.Item(k);
            // The match is exact, so tf must be the very float stored in the sides.
            if (r.Kind[side] == ThirdKind && r.Temp[side] == tf) f(k, side, *p);
        }
    }
}

}  // namespace

std::optional<SurfaceFactor> InnerSurfaceFactor(const TempField& ws, float inner, float outer) {
    std::optional<SurfaceMinimum> lowest;
    ForSidesAtAir(ws, inner, [&](int k, int side, const RecordPlace& p) {
        const int seg = p.Block.SegmentStart(side);
        // Runs over both end values too: a side of 4 cells has values 0 to 5.
        for (int m = 0; m <= p.Block.Cells(side) + 1; ++m) {
            const double v = ws.BoundaryTemp[static_cast<std::size_t>(seg + m)];
            // The strict comparison keeps the first of equal minima.
            if (!lowest || v < lowest->Value)
                lowest = SurfaceMinimum{v, k, side, SideValuePoint(ws.Rects.Item(k), p, side, m)};
        }
    });
    if (!lowest) return std::nullopt;
    // With a minimum of 15, inner 20 and outer -5 this is 20 / 25 = 0.8; inner and outer must
    // differ.
    const double fRsi = (lowest->Value - static_cast<double>(outer)) / (static_cast<double>(inner) - outer);
    return SurfaceFactor{*lowest, fRsi};
}

SurfaceFactorAtRsi InnerSurfaceFactorAtRsi(const TempField& ws, float inner, float outer, double rsi) {
    SurfaceFactorAtRsi result;
    result.Rsi = rsi;
    const SolvedCopy copy = SolveCopy(ws, [&](TempField& c) {
        ForSidesAtAir(c, inner, [&](int k, int side, const RecordPlace&) {
            // An rsi of 0.25 gives α = 4; rsi must not be 0.
            c.Rects.Item(k).Alpha[side] = static_cast<float>(1.0 / rsi);
        });
    });
    if (!copy.Computed()) {
        result.Problem = copy.Problem;
        return result;
    }
    result.Factor = InnerSurfaceFactor(*copy.Workspace, inner, outer);
    return result;
}

}  // namespace korvi
