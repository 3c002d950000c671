/*
 * Turns a table record into its place in the stored mesh and finds the record under a point.
 * FindRecordPlace checks the record and mesh first, then matches the first cell's centre to a
 * column and row, and attaches the boundary block last. FindPlacedRecordAt runs that lookup for
 * live records containing the point until one succeeds.
 */
#include "solver/RecordPlace.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "solver/CellSize.h"
#include "solver/StoredMesh.h"

namespace korvi {

int TableRecords(const Rect& table) { return std::clamp(table.Count, 0, Rect::MaxRect); }

std::optional<RecordPlace> FindRecordPlace(const TempField& ws, int record) {
    const Rect& table = ws.Rects;
    // The range test comes first, so the table is never asked about a slot outside it.
    if (record < 0 || record >= TableRecords(table) || table.IsDeleted(record)) return std::nullopt;
    if (!HasUsableMesh(ws)) return std::nullopt;
    const RectItem& r = table.Item(record);
    if (r.NX < 1 || r.NY < 1) return std::nullopt;

    RecordPlace place;
    const CellSize<float> cell = CellSizeOf(r);
    place.Dx = cell.Dx;
    place.Dy = cell.Dy;
    // With X1 = 10 and Dx = 2 the first column's centre is 11; rows count down from Y2.
    place.Xc0 = r.X1 + 0.5f * place.Dx;
    place.Yc0 = r.Y2 - 0.5f * place.Dy;
    // A non-finite or empty cell would make every interpolation divide by zero.
    if (!std::isfinite(place.Dx) || !std::isfinite(place.Dy) || !(place.Dx > 0.0f) || !(place.Dy > 0.0f))
        return std::nullopt;

    const std::optional<int> c0 = NearestColumn(ws, place.Xc0);
    const std::optional<int> r0 = NearestRow(ws, place.Yc0);
    if (!c0 || !r0) return std::nullopt;
    // The sum is taken in 64 bits so that a huge NX cannot overflow; C0 = 3 with NX = 4 needs
    // COLUMS of at least 7.
    if (std::int64_t{*c0} + r.NX > ws.COLUMS || std::int64_t{*r0} + r.NY > ws.ROWS) return std::nullopt;
    place.C0 = *c0;
    place.R0 = *r0;

    const std::optional<BoundaryBlock> block = FindBoundaryBlock(table, record);
    if (!block) return std::nullopt;
    place.Block = *block;
    return place;
}

std::optional<PlacedRecord> FindPlacedRecordAt(const TempField& ws, float x, float y) {
    const Rect& table = ws.Rects;
    for (int k = 0; k < TableRecords(table); ++k) {
        if (table.IsDeleted(k) || !table.Contains(k, x, y)) continue;
        if (std::optional<RecordPlace> place = FindRecordPlace(ws, k)) return PlacedRecord{k, *place};
    }
    return std::nullopt;
}

}  // namespace korvi
