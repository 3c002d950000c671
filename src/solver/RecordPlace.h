#pragma once

#include <optional>

#include "solver/BoundaryBlock.h"
#include "solver/TempField.h"

namespace korvi {

/// A live record's place in the stored mesh and in BoundaryTemp, as every result reads it:
/// its cell in column i (0 = leftmost) and row j (0 = top) is the node (C0 + i, R0 + j).
struct RecordPlace {
    int C0 = 0;  // mesh column of the record's leftmost cells
    int R0 = 0;  // mesh row of the record's top cells
    float Dx = 0, Dy = 0;    // cell width and height, mm
    float Xc0 = 0, Yc0 = 0;  // centre of the leftmost column and of the top row, mm
    BoundaryBlock Block;     // its boundary values

    int NX() const { return Block.NX; }
    int NY() const { return Block.NY; }
    /// The TField1 index of the record's cell (i, j), 0 ≤ i < NX, 0 ≤ j < NY.
    int CellNode(const TempField& ws, int i, int j) const { return (C0 + i) * ws.ROWS + R0 + j; }
};

/// The number of table slots the result operations walk: Count, kept within 0 .. MaxRect.
int TableRecords(const Rect& table);

/// Looks a record up in the stored mesh: its first column is the XX entry nearest to its first
/// column centre within 0.1 mm, its top row the YY entry nearest to its top row centre within
/// 0.1 mm. Gives nothing, instead of a guess, when the record is deleted, has no cells or a
/// degenerate size, has no such column or row (a copy made after the calculation, or a file
/// whose mesh does not fit its table), when its cells would run past COLUMS or ROWS, when the
/// stored mesh is larger than the node field, or when its boundary block would lie outside
/// BoundaryTemp. Every result operation skips a record without a place.
std::optional<RecordPlace> FindRecordPlace(const TempField& ws, int record);

/// A record together with its place.
struct PlacedRecord {
    int Record = -1;
    RecordPlace Place;
};

/// The first live record in table order that contains the world point (x, y) (edges
/// included) and has a place in the mesh; records without a place are passed over.
std::optional<PlacedRecord> FindPlacedRecordAt(const TempField& ws, float x, float y);

}  // namespace korvi
