#pragma once

#include <cstdint>

namespace korvi {

/// The boundary condition of one side of a rectangle, as stored in RectItem::Kind.
enum BoundaryKind : std::int32_t {
    Internal = 0,    // the side touches another rectangle
    FirstKind = 1,   // fixed surface temperature Tb (Temp)
    SecondKind = 2,  // fixed heat flux q (Flux)
    ThirdKind = 3,   // air temperature Tf (Temp) and surface coefficient Alpha
    Undefined = 4,
};

/// Side numbers, used by every per-side array.
enum Side : int { Left = 0, Bottom = 1, Right = 2, Top = 3 };

/// Whether a side runs up and down (left and right) rather than across (bottom and top).
inline bool IsVertical(int side) { return side == Left || side == Right; }

/// The name of a side as korvi-cli's tables and JSON print it: "left", "bottom", "right" or
/// "top".
const char* SideName(int side);

/// The kind a KindText (GBK bytes, NUL-terminated within its width) names: it contains 内 →
/// Internal, else 一 → FirstKind, else 二 → SecondKind, else 三 → ThirdKind, else Undefined.
/// The text is read character by character, so a byte pair that straddles two characters
/// never counts as one of these.
BoundaryKind KindFromText(const char* gbk, int width);

}  // namespace korvi
