/*
 * Maps a position in a record's sample grid to a stored cell or boundary temperature.
 */
#include "results/RecordSamples.h"

#include "model/BoundaryKind.h"

namespace korvi {

float RecordSample(const TempField& ws, const RecordPlace& p, int a, int b, GridCorners corners) {
    const int nx = p.NX();
    const int ny = p.NY();
    if (a >= 1 && a <= nx && b >= 1 && b <= ny) {
        return ws.TField1[static_cast<std::size_t>(p.CellNode(ws, a - 1, b - 1))];
    }
    const bool onLeftOrRight = a == 0 || a == nx + 1;
    const bool onTopOrBottom = b == 0 || b == ny + 1;
    // Only corners depend on the caller's choice. With NX = 4, sample (5, 0) is the top segment's
    // entry 5 or the right segment's entry 0.
    const bool fromSides = onLeftOrRight && (!onTopOrBottom || corners == GridCorners::FromLeftAndRight);
    int index;
    if (fromSides) {
        index = p.Block.SegmentStart(a == 0 ? Left : Right) + b;
    } else {
        index = p.Block.SegmentStart(b == 0 ? Top : Bottom) + a;
    }
    return ws.BoundaryTemp[static_cast<std::size_t>(index)];
}

}  // namespace korvi
