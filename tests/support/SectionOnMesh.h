#pragma once

#include <functional>

#include "model/BoundaryKind.h"
#include "solver/TempField.h"

namespace korvi::test {

/// Appends a live rectangle of nx × ny cells with conductivity lambda and every side of the
/// first kind at 0 °C; returns its slot.
int AddRect(TempField& ws, float x1, float y1, float x2, float y2, int nx, int ny, float lambda = 1.0f);

/// Sets one side's boundary condition.
void SetSide(TempField& ws, int record, int side, BoundaryKind kind, float temp = 0.0f, float alpha = 0.0f,
             float flux = 0.0f);

/// Lays the live rectangles out on one global mesh, as a finished calculation leaves it: XX
/// holds every cell-centre x in increasing order, YY every cell-centre y in decreasing order,
/// XMin .. YMax the extent. Each node inside a live rectangle gets temperature(x, y) of its
/// centre, every other node −99.9.
void LayOutMesh(TempField& ws, const std::function<float(float x, float y)>& temperature = {});

/// The TField1 entry of the node whose centre is (x, y).
float& NodeAt(TempField& ws, float x, float y);

/// Value m of a side's segment in BoundaryTemp (0 and cells + 1 are the ends), found from
/// the block sizes 2·NX + 2·NY + 8 of the records before.
float& SideValue(TempField& ws, int record, int side, int m);

/// Index into the per-side result arrays.
inline std::size_t SideEntry(int record, int side) { return static_cast<std::size_t>(4 * record + side); }

}  // namespace korvi::test
