/*
 * Scans linearly, so where rectangles overlap the lowest live index wins.
 */
#include "solver/NodeOwner.h"

namespace korvi {

int NodeOwner(const Rect& table, float x, float y) {
    for (int i = 0; i < table.Count; ++i) {
        if (table.IsLive(i) && table.Contains(i, x, y)) return i;
    }
    return -1;
}

}  // namespace korvi
