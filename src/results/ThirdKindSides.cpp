/*
 * Scans the table once for third-kind sides and pairs each with its index in the side arrays, so
 * side 3 of record 2 gets entry 11.
 */
#include "results/ThirdKindSides.h"

#include "model/BoundaryKind.h"

namespace korvi {

std::vector<ThirdKindSide> ThirdKindSides(const TempField& ws) {
    std::vector<ThirdKindSide> sides;
    const Rect& table = ws.Rects;
    for (int i = 0; i < table.Count; ++i) {
        if (table.IsDeleted(i)) continue;
        for (int s = Left; s <= Top; ++s) {
            if (table.Item(i).Kind[s] == ThirdKind) sides.push_back({i, s, static_cast<std::size_t>(4 * i + s)});
        }
    }
    return sides;
}

}  // namespace korvi
