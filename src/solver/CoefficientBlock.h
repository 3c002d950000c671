#pragma once

#include <algorithm>

namespace korvi {

/// Layout of one rectangle's block in Coefficient (NX, NY its mesh counts):
///   [0..3]        inner conductances towards left, bottom, right, top
///   [4+2s, 5+2s]  conductance and value (Tb, q, Tf, or half a cell) of side s
///   [12 ..]       per cell across each side: Awest (NY, from the top), Asouth (NX, from the
///                 left), Aeast (NY), Anorth (NX)
struct BlockLayout {
    int nx, ny;

    static constexpr int Inner(int side) { return side; }
    static constexpr int SideConductance(int side) { return 4 + 2 * side; }
    static constexpr int SideValue(int side) { return 5 + 2 * side; }

    /// Cells along a side: NY for left and right, NX for bottom and top.
    constexpr int CellCount(int side) const { return side % 2 == 0 ? ny : nx; }
    /// Entry of cell k across side (0 left, 1 bottom, 2 right, 3 top).
    constexpr int Cell(int side, int k) const {
        constexpr int kCells = 12;
        switch (side) {
            case 0: return kCells + k;
            case 1: return kCells + ny + k;
            case 2: return kCells + ny + nx + k;
            default: return kCells + 2 * ny + nx + k;
        }
    }
    constexpr int Size() const { return 12 + 2 * (nx + ny); }
};

/// Read access to a filled block.
class CoefficientBlock {
public:
    CoefficientBlock(const float* block, BlockLayout layout) : b_(block), layout_(layout) {}

    float Inner(int side) const { return b_[BlockLayout::Inner(side)]; }
    float SideConductance(int side) const { return b_[BlockLayout::SideConductance(side)]; }
    float SideValue(int side) const { return b_[BlockLayout::SideValue(side)]; }
    /// Conductance of cell k across a side; k is kept within the side's cells, so that a
    /// node the mesh places on the rectangle's edge never reads another block.
    float Cell(int side, int k) const {
        return b_[layout_.Cell(side, std::clamp(k, 0, layout_.CellCount(side) - 1))];
    }

private:
    const float* b_;
    BlockLayout layout_;
};

}  // namespace korvi
