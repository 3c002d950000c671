/*
 * Fills the slots of the rectangle table and works out where a slot and the boxes beside its sides
 * lie on the screen. A drawn rectangle first gets a zeroed slot from AppendSlot; Add then gives it
 * world edges snapped to 10 mm, its material values and four internal sides. Hit tests and boxes
 * go the other way, from the record to truncated client pixels. The three box queries differ in
 * which kinds of side have a box and in the sizes they hand to PlaceBox. A slot index is used as
 * given, so it must name a slot in use.
 */
#include "model/Rect.h"

#include <cmath>
#include <cstring>

#include "model/BoundaryKind.h"
#include "model/GbkText.h"
#include "model/RectCorners.h"

namespace korvi {
namespace {

constexpr const char* kDefaultKindText = "内  部边界";

/// A box of the given size placed beside one side of a record. The offsets of each side's
/// box (left, top) are given relative to the corners: they differ per box kind.
struct BoxPlacement {
    int width, height;
    int leftSideDx;   // left of the left-side box = L + leftSideDx
    int rightSideDx;  // left of the right-side box = R + rightSideDx
    int topSideDy;    // top of the top-side box = T + topSideDy
};

// Left and right boxes start 6 pixels above the middle of the side. Top and bottom boxes start at
// the left edge, and the bottom one lies 5 pixels below the rectangle for every box kind. With L =
// 100, a first-kind label is 7 * 8 = 56 pixels wide, so its left-side box runs from 44 to 100.
std::optional<PixelRect> PlaceBox(const RectItem& r, int side, const ViewGeometry& view, const BoxPlacement& p) {
    const RectCorners c = TruncatedCorners(r, view);
    const int mid = (c.B + c.T) / 2;
    int left = 0;
    int top = 0;
    switch (side) {
        case Left: left = c.L + p.leftSideDx; top = mid - 6; break;
        case Bottom: left = c.L; top = c.B + 5; break;
        case Right: left = c.R + p.rightSideDx; top = mid - 6; break;
        case Top: left = c.L; top = c.T + p.topSideDy; break;
        default: return std::nullopt;
    }
    return PixelRect{left, top, left + p.width, top + p.height};
}

bool ValidSide(int side) { return side >= Left && side <= Top; }

}  // namespace

// 14 gives trunc(1.9) = 1 and so 10, while 16 gives trunc(2.1) = 2 and so 20. Below zero the added
// 0.5 pulls upwards: -24 gives trunc(-1.9) = -1 and so -10.
float SnapTo10mm(float v) { return std::trunc(v * 0.1f + 0.5f) * 10.0f; }

int Rect::LiveCount() const {
    int n = 0;
    for (int i = 0; i < Count; ++i) n += IsLive(i) ? 1 : 0;
    return n;
}

int Rect::AppendSlot() {
    if (Count >= MaxRect) return -1;
    const int i = Count;
    std::memset(&Item(i), 0, sizeof(RectItem));
    SlotFlags[3 * static_cast<std::size_t>(i)] = 0;
    // Both tags wrap at 256: slot 300 stores 45 here and 44 in the next byte.
    SlotFlags[3 * static_cast<std::size_t>(i) + 1] = static_cast<std::uint8_t>((i + 1) % 256);
    SlotFlags[3 * static_cast<std::size_t>(i) + 2] = static_cast<std::uint8_t>(i % 256);
    ++Count;
    return i;
}

int Rect::Add(int left, int bottom, int right, int top, const ViewGeometry& view, int material,
              const MaterialCatalogue& catalogue) {
    const int i = AppendSlot();
    if (i < 0) return -1;
    RectItem& r = Item(i);
    r.X1 = SnapTo10mm(view.ClientToWorldX(left));
    r.X2 = SnapTo10mm(view.ClientToWorldX(right));
    // Client y grows downwards, so the larger pixel row becomes the smaller world value, which
    // keeps Y1 below Y2.
    r.Y1 = SnapTo10mm(view.ClientToWorldY(bottom));
    r.Y2 = SnapTo10mm(view.ClientToWorldY(top));
    r.NX = 1;
    r.NY = 1;
    r.Material = static_cast<std::int8_t>(material);
    r.PenStyle = 0;
    // For a material outside the catalogue the name, conductivity and density stay zero, as
    // AppendSlot left them.
    if (IsMaterialIndex(material)) {
        StoreField(r.Name, kNameBytes, FieldBytes(catalogue.Names[material], kCatalogueNameBytes));
        r.Conductivity = catalogue.Conductivity[material];
        r.Density = catalogue.Density[material];
    }
    r.SpecificHeat = 0.0f;
    const std::string defaultKind = Utf8ToGbk(kDefaultKindText);
    for (int s = 0; s < 4; ++s) {
        StoreField(r.KindText[s], kKindTextBytes, defaultKind);
        StoreField(r.AlphaText[s], kAlphaTextBytes, "?");
        r.Kind[s] = Internal;
    }
    return i;
}

int Rect::HitTest(int i, int px, int py, const ViewGeometry& view) const {
    const RectCorners c = TruncatedCorners(Item(i), view);
    return (c.L <= px && px <= c.R && c.T <= py && py <= c.B) ? 1 : 0;
}

int Rect::Contains(int i, float x, float y) const {
    const RectItem& r = Item(i);
    return (r.X1 <= x && x <= r.X2 && r.Y1 <= y && y <= r.Y2) ? 1 : 0;
}

std::optional<PixelRect> Rect::LabelBox(int i, int side, const ViewGeometry& view) const {
    const RectItem& r = Item(i);
    if (!ValidSide(side) || r.Kind[side] == Internal) return std::nullopt;
    // Label texts are 8 characters for the first and second kind, 21 otherwise, 7 pixels each.
    const int n = (r.Kind[side] == FirstKind || r.Kind[side] == SecondKind) ? 8 : 21;
    return PlaceBox(r, side, view, {7 * n, 16, -7 * n, 5, -20});
}

std::optional<PixelRect> Rect::FlowCurveBox(int i, int side, const ViewGeometry& view) const {
    const RectItem& r = Item(i);
    if (!ValidSide(side) || r.Kind[side] != ThirdKind) return std::nullopt;
    return PlaceBox(r, side, view, {182, 48, -182, 3, -48});
}

std::optional<PixelRect> Rect::TempCurveBox(int i, int side, const ViewGeometry& view) const {
    const RectItem& r = Item(i);
    if (!ValidSide(side) || r.Kind[side] == Internal) return std::nullopt;
    return PlaceBox(r, side, view, {127, 48, -126, 3, -48});
}

}  // namespace korvi
