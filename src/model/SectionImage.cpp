/*
 * Packs a rectangle table into one run of bytes, Count first, then the flags and then the records
 * of the slots in use, and unpacks it in the same order. A section's image adds a copy of its
 * catalogue.
 */
#include "model/SectionImage.h"

#include <algorithm>
#include <cstring>

namespace korvi {
namespace {

constexpr std::size_t kFlagBytes = 3;

}  // namespace

TableImage TableImage::Of(const Rect& table) {
    TableImage image;
    const auto n = static_cast<std::size_t>(table.Count);
    image.bytes_.resize(sizeof table.Count + n * (kFlagBytes + sizeof(RectItem)));
    std::uint8_t* out = image.bytes_.data();
    std::memcpy(out, &table.Count, sizeof table.Count);
    out += sizeof table.Count;
    std::memcpy(out, table.SlotFlags.data(), n * kFlagBytes);
    out += n * kFlagBytes;
    std::memcpy(out, table.Items.data(), n * sizeof(RectItem));
    return image;
}

void TableImage::RestoreInto(Rect& table) const {
    const std::uint8_t* in = bytes_.data();
    // Count has to be read first, because it gives the length of both blocks after it. The image
    // must be one made by Of.
    std::memcpy(&table.Count, in, sizeof table.Count);
    in += sizeof table.Count;
    const auto n = static_cast<std::size_t>(table.Count);
    std::memcpy(table.SlotFlags.data(), in, n * kFlagBytes);
    in += n * kFlagBytes;
    std::memcpy(table.Items.data(), in, n * sizeof(RectItem));
    // Clears what a longer table left in the slots above the restored Count.
    std::fill(table.SlotFlags.begin() + static_cast<std::ptrdiff_t>(n * kFlagBytes), table.SlotFlags.end(), 0);
    std::fill(table.Items.begin() + static_cast<std::ptrdiff_t>(n), table.Items.end(), RectItem{});
}

void SectionImage::RestoreInto(Section& section) const {
    Table.RestoreInto(section.Rects);
    section.Catalogue = Catalogue;
}

bool SectionImage::operator==(const SectionImage& other) const {
    // The catalogue is compared byte for byte, as the table images are.
    return Table == other.Table && std::memcmp(&Catalogue, &other.Catalogue, sizeof Catalogue) == 0;
}

}  // namespace korvi
