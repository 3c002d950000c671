#pragma once

#include <array>

#include "platform/Colour.h"

namespace korvi {

/// Number of catalogue entries including the unused entry 0; materials are 1..7.
constexpr int kCatalogueEntries = 8;
constexpr int kFirstMaterial = 1;
constexpr int kLastMaterial = 7;
constexpr int kCatalogueNameBytes = 41;
/// Names confirmed in the material dialog are stored cut to this many bytes.
constexpr int kCatalogueNameKeptBytes = 30;

inline bool IsMaterialIndex(int m) { return m >= kFirstMaterial && m <= kLastMaterial; }

/// The seven materials new rectangles take their name, conductivity and density from. The
/// layout is the catalogue's form in the project file: eight 41-byte GBK names, then eight
/// float conductivities, then eight float densities (392 bytes).
struct MaterialCatalogue {
    char Names[kCatalogueEntries][kCatalogueNameBytes];
    float Conductivity[kCatalogueEntries];  // W/(m*K)
    float Density[kCatalogueEntries];       // kg/(m*m*m)

    /// The catalogue of a new program: seven building materials, entry 0 empty.
    static MaterialCatalogue Default();
};

static_assert(sizeof(MaterialCatalogue) == 392);

/// Entry 0: the outline colour of every rectangle; entries 1..7: the colours of the materials.
using MaterialColourTable = std::array<Colour, kCatalogueEntries>;
MaterialColourTable DefaultMaterialColours();

}  // namespace korvi
