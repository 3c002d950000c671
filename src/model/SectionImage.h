#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "model/MaterialCatalogue.h"
#include "model/Section.h"

namespace korvi {

/// A rectangle table as plain bytes: Count, then the three flag bytes and the record of every
/// slot in use (deleted ones included). Two tables with equal images are the same table; the
/// slots above Count hold no meaning and are not kept.
class TableImage {
public:
    static TableImage Of(const Rect& table);
    /// Makes the table the one imaged: Count, the slots in use, and zeroed slots above them.
    void RestoreInto(Rect& table) const;
    std::size_t Bytes() const { return bytes_.size(); }
    bool operator==(const TableImage&) const = default;

private:
    std::vector<std::uint8_t> bytes_;
};

/// A section as plain bytes (its table's image and its catalogue): the snapshot the edit
/// history keeps, a few hundred bytes per rectangle.
struct SectionImage {
    TableImage Table;
    MaterialCatalogue Catalogue;

    static SectionImage Of(const Section& section) { return {TableImage::Of(section.Rects), section.Catalogue}; }
    void RestoreInto(Section& section) const;
    std::size_t Bytes() const { return Table.Bytes() + sizeof Catalogue; }
    bool operator==(const SectionImage& other) const;
};

}  // namespace korvi
