#pragma once

#include <cstddef>
#include <vector>

#include "solver/TempField.h"

namespace korvi {

/// A third-kind side of a live rectangle, in table order: its rectangle, its side and its
/// entry in the workspace's side arrays (SideMeanTemp, SideHeatFlow, ...).
struct ThirdKindSide {
    int Rect = 0;
    int Side = 0;
    std::size_t Entry = 0;
};

/// Every third-kind side of the section's live rectangles, in table order.
std::vector<ThirdKindSide> ThirdKindSides(const TempField& workspace);

}  // namespace korvi
