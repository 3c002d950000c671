#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "model/MaterialCatalogue.h"
#include "model/RectItem.h"
#include "model/ViewGeometry.h"
#include "platform/PixelRect.h"

namespace korvi {

/// The rectangle table of a section: MaxRect slots, each a RectItem and three flag bytes.
/// Deleting only marks a slot; slots are compacted when the section is saved and reopened.
class Rect {
public:
    static constexpr int MaxRect = 500;

    /// The message shown when a rectangle is to be added to a table whose slots are all used.
    static constexpr const char* kTableFullMessage = "矩形数量已达到上限 500 个，不能再增加矩形 ！";

    std::int32_t Count = 0;   // slots in use, live and deleted alike
    /// Per slot i: [3i] Deleted (0 live, 1 deleted), [3i+1] SlotTag1 = (i+1) mod 256,
    /// [3i+2] SlotTag0 = i mod 256. The tags are only stored and loaded.
    std::array<std::uint8_t, 3 * MaxRect> SlotFlags{};
    std::array<RectItem, MaxRect> Items{};

    RectItem& Item(int i) { return Items[static_cast<std::size_t>(i)]; }
    const RectItem& Item(int i) const { return Items[static_cast<std::size_t>(i)]; }

    bool IsDeleted(int i) const { return SlotFlags[3 * static_cast<std::size_t>(i)] != 0; }
    bool IsLive(int i) const { return !IsDeleted(i); }
    void MarkDeleted(int i) { SlotFlags[3 * static_cast<std::size_t>(i)] = 1; }
    int LiveCount() const;

    /// Appends a zero-filled live slot with its tags and returns its index, or −1 when all
    /// MaxRect slots are in use (the caller shows kTableFullMessage).
    int AppendSlot();

    /// Appends a rectangle drawn on the screen: client pixels with left < right and bottom > top,
    /// converted to world mm and snapped to 10 mm. The rectangle takes the given catalogue
    /// material, a 1 × 1 mesh and internal sides. Returns the slot, or −1 when the table is full.
    int Add(int left, int bottom, int right, int top, const ViewGeometry& view, int material,
            const MaterialCatalogue& catalogue);

    /// 1 when the client pixel (px, py) lies on or inside slot i's rectangle on the screen.
    /// Does not look at Deleted.
    int HitTest(int i, int px, int py, const ViewGeometry& view) const;

    /// 1 when the world point (x, y) lies on or inside slot i. Does not look at Deleted.
    int Contains(int i, float x, float y) const;

    /// The screen area of the boundary label of one side (none for an internal side).
    std::optional<PixelRect> LabelBox(int i, int side, const ViewGeometry& view) const;
    /// The screen area of the heat-flow curve of a third-kind side.
    std::optional<PixelRect> FlowCurveBox(int i, int side, const ViewGeometry& view) const;
    /// The screen area of the boundary temperature curve of a side that is not internal.
    std::optional<PixelRect> TempCurveBox(int i, int side, const ViewGeometry& view) const;
};

/// v snapped to a multiple of 10 mm: trunc(v × 0.1 + 0.5) × 10, truncating toward zero,
/// so negative values move up to 15 mm towards zero.
float SnapTo10mm(float v);

}  // namespace korvi
