#pragma once

#include <cstring>

#include "model/RectItem.h"

namespace korvi {

/// Copies the boundary condition of side fromSide of from (kind, its texts, α, temperature,
/// flux) to side toSide of to; the ψ marks stay as they are.
inline void CopySideCondition(const RectItem& from, int fromSide, RectItem& to, int toSide) {
    std::memcpy(to.KindText[toSide], from.KindText[fromSide], sizeof to.KindText[toSide]);
    std::memcpy(to.AlphaText[toSide], from.AlphaText[fromSide], sizeof to.AlphaText[toSide]);
    to.Kind[toSide] = from.Kind[fromSide];
    to.Alpha[toSide] = from.Alpha[fromSide];
    to.Temp[toSide] = from.Temp[fromSide];
    to.Flux[toSide] = from.Flux[fromSide];
}

}  // namespace korvi
