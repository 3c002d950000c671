#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>

namespace korvi {

/// One rectangle of the section: its geometry (mm, y up), mesh, material and the boundary
/// condition of each side (order Left, Bottom, Right, Top). This is also the rectangle's
/// 276-byte form in the project file, byte for byte, so the layout must never change.
struct RectItem {
    float X1;  // left edge
    float Y1;  // bottom edge
    float X2;  // right edge
    float Y2;  // top edge
    std::int32_t NX;  // mesh cells across the width
    std::int32_t NY;  // mesh cells up the height
    std::int8_t Material;  // catalogue index 1..7 (a loaded file may hold anything)
    std::int8_t PenStyle;  // outline pen style, 0 = solid
    std::uint8_t Unused1[2];
    float Conductivity;  // W/(m*K)
    float Density;       // kg/(m*m*m)
    float SpecificHeat;  // kJ/(kg*K)
    char Name[50];            // GBK, NUL-terminated
    char KindText[4][11];     // GBK, per side, NUL-terminated
    char AlphaText[4][10];    // per side, as entered
    std::uint8_t Unused2[2];
    std::int32_t Kind[4];     // per side a BoundaryKind
    float Alpha[4];           // W/(m*m*K), third kind only
    float Temp[4];            // Tf (third kind) or Tb (first kind), °C
    float Flux[4];            // q (second kind), W/(m*m)
    std::int32_t HeatFlowFlag[4];  // "热流" check box per side
    std::int32_t LengthFlag[4];    // "长度" check box per side
    std::int32_t ResistanceFlag;   // "计算热阻" check box
};

static_assert(std::endian::native == std::endian::little, "the project file is little-endian");
static_assert(sizeof(float) == 4);
static_assert(sizeof(RectItem) == 276);
static_assert(offsetof(RectItem, X1) == 0);
static_assert(offsetof(RectItem, Y1) == 4);
static_assert(offsetof(RectItem, X2) == 8);
static_assert(offsetof(RectItem, Y2) == 12);
static_assert(offsetof(RectItem, NX) == 16);
static_assert(offsetof(RectItem, NY) == 20);
static_assert(offsetof(RectItem, Material) == 24);
static_assert(offsetof(RectItem, PenStyle) == 25);
static_assert(offsetof(RectItem, Unused1) == 26);
static_assert(offsetof(RectItem, Conductivity) == 28);
static_assert(offsetof(RectItem, Density) == 32);
static_assert(offsetof(RectItem, SpecificHeat) == 36);
static_assert(offsetof(RectItem, Name) == 40);
static_assert(offsetof(RectItem, KindText) == 90);
static_assert(offsetof(RectItem, AlphaText) == 134);
static_assert(offsetof(RectItem, Unused2) == 174);
static_assert(offsetof(RectItem, Kind) == 176);
static_assert(offsetof(RectItem, Alpha) == 192);
static_assert(offsetof(RectItem, Temp) == 208);
static_assert(offsetof(RectItem, Flux) == 224);
static_assert(offsetof(RectItem, HeatFlowFlag) == 240);
static_assert(offsetof(RectItem, LengthFlag) == 256);
static_assert(offsetof(RectItem, ResistanceFlag) == 272);

constexpr int kNameBytes = sizeof(RectItem::Name);
constexpr int kKindTextBytes = sizeof(RectItem::KindText[0]);
constexpr int kAlphaTextBytes = sizeof(RectItem::AlphaText[0]);

}  // namespace korvi
