/*
 * Finds a record's boundary block by adding up the sizes of the blocks before it, deleted records
 * included.
 */
#include "solver/BoundaryBlock.h"

#include "solver/Capacities.h"

namespace korvi {

std::optional<std::int64_t> BoundaryBlockSize(const RectItem& item) {
    if (item.NX < 0 || item.NY < 0) return std::nullopt;
    // NX = 3 and NY = 2 give 6 + 4 + 8 = 18 values.
    return 2 * std::int64_t{item.NX} + 2 * std::int64_t{item.NY} + 8;
}

std::optional<BoundaryBlock> FindBoundaryBlock(const Rect& table, int record) {
    if (record < 0 || record >= table.Count || record >= Rect::MaxRect) return std::nullopt;
    std::int64_t start = 0;
    // Needs no end condition: record was checked against Count, so k reaches it unless a return
    // comes first.
    for (int k = 0;; ++k) {
        const std::optional<std::int64_t> size = BoundaryBlockSize(table.Item(k));
        if (!size || start + *size > kBoundaryTempLimit) return std::nullopt;
        if (k == record) {
            const RectItem& item = table.Item(k);
            return BoundaryBlock{static_cast<int>(start), item.NX, item.NY};
        }
        start += *size;
    }
}

}  // namespace korvi
