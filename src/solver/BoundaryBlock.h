#pragma once

#include <cstdint>
#include <optional>

#include "model/BoundaryKind.h"
#include "model/Rect.h"

namespace korvi {

/// Shown when a record's boundary block would end past the capacity of BoundaryTemp.
inline constexpr const char* kBoundaryTempOverflowMessage = "数组 BoundaryTemp 越界";

/// Where one record's boundary values lie in TempField::BoundaryTemp. Every record of the
/// table, live or deleted, owns 2·NX + 2·NY + 8 consecutive values in table order: four side
/// segments (left, bottom, right, top), each holding the value at the run's first end, one
/// value per cell face along the side, and the value at the other end. Left and right runs
/// go from the top row down, bottom and top runs from the left column rightwards.
struct BoundaryBlock {
    int Start = 0;  // index of the block's first value
    int NX = 1;
    int NY = 1;

    /// Number of cells along a side: NY for left and right, NX for bottom and top.
    int Cells(int side) const { return IsVertical(side) ? NY : NX; }

    /// Index of a side's value 0 (its first end); values 1 .. Cells(side) follow, then the
    /// other end.
    int SegmentStart(int side) const {
        switch (side) {
            case Left: return Start;
            case Bottom: return Start + NY + 2;
            case Right: return Start + NX + NY + 4;
            default: return Start + NX + 2 * NY + 6;
        }
    }
};

/// The number of values a record's block takes, or nothing when its mesh counts are negative
/// and no block can be laid out. Computed in 64 bits, so no count can overflow it.
std::optional<std::int64_t> BoundaryBlockSize(const RectItem& item);

/// The block of a record, or nothing when it cannot lie inside the array: a block before it
/// or its own has negative counts, or it would end after index kBoundaryTempLimit.
std::optional<BoundaryBlock> FindBoundaryBlock(const Rect& table, int record);

}  // namespace korvi
