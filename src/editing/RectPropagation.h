#pragma once

#include <array>
#include <string>

#include "model/Rect.h"

namespace korvi {

/// What the modify mode remembers of a rectangle before its attribute dialog runs, to see what
/// the dialog changed: the material name and each side's condition.
struct RememberedRect {
    std::string Name;  // GBK bytes
    std::array<std::int32_t, 4> Kind{};
    std::array<float, 4> Alpha{}, Temp{}, Flux{};

    static RememberedRect Of(const RectItem& r);
};

/// Gives every live slot whose material name is `oldName` (GBK) the name, material,
/// conductivity, density and specific heat of slot a.
void PropagateMaterialByName(Rect& table, int a, std::string_view oldName);

/// Carries the changed sides of slot a along the outline of the section, sides in the order
/// left, right, bottom, top. An unchanged side is skipped; a side that became internal is
/// cleared ("?", 0, 0) and not carried. Any other changed side is carried in both directions
/// along its line to the rectangles stacked there whose same side is free, up to the first one
/// whose side touches a neighbour. Each rectangle is taken at most once per direction.
void PropagateSideConditions(Rect& table, int a, const RememberedRect& before);

/// Carries side `side` of slot a along its line, both directions, as above.
void PropagateSide(Rect& table, int a, int side);

}  // namespace korvi
