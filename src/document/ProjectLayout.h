#pragma once

#include <concepts>
#include <cstddef>
#include <type_traits>

#include "model/MaterialCatalogue.h"
#include "model/Rect.h"
#include "solver/TempField.h"

namespace korvi {

// The one description of the project file's field order. Each function runs an archive
// (ByteWriter over const objects, ByteReader over mutable ones) through the fields in file
// order, so saving and loading cannot drift apart.

template <class T, class U>
concept SameOrConst = std::same_as<std::remove_const_t<T>, U>;

/// One rectangle entry: the slot's three flag bytes, then its 276-byte record.
template <class Archive, SameOrConst<Rect> Table>
void ExchangeEntry(Archive& ar, Table& table, int slot) {
    const auto i = static_cast<std::size_t>(slot);
    ar.Value(table.SlotFlags[3 * i]);      // Deleted
    ar.Value(table.SlotFlags[3 * i + 1]);  // SlotTag1
    ar.Value(table.SlotFlags[3 * i + 2]);  // SlotTag0
    ar.Value(table.Items[i]);
}

/// Everything after the rectangle entries: the workspace fields and the catalogue
/// (kProjectFixedBytes in all).
template <class Archive, SameOrConst<TempField> Workspace, SameOrConst<MaterialCatalogue> Catalogue>
void ExchangeFixedPart(Archive& ar, Workspace& w, Catalogue& catalogue) {
    ar.Value(w.Computed);
    ar.Value(w.COLUMS);
    ar.Value(w.ROWS);
    ar.Value(w.XMin);
    ar.Value(w.XMax);
    ar.Value(w.YMin);
    ar.Value(w.YMax);
    ar.Value(w.TField1);
    ar.Value(w.XX);
    ar.Value(w.YY);
    ar.Value(w.BoundaryTemp);
    ar.Value(w.SideFluxDensity);
    ar.Value(w.SideHeatFlow);
    ar.Value(w.SidePercent);
    ar.Value(w.TotalInflow);
    ar.Value(w.TotalOutflow);
    ar.Value(w.SideMeanTemp);
    ar.Value(w.SideMaxTemp);
    ar.Value(w.SideMinTemp);
    ar.Value(w.SavedScale);
    ar.Value(w.ScaleHigh);  // the upper bound comes first
    ar.Value(w.ScaleLow);
    ar.Value(catalogue);
}

}  // namespace korvi
