#pragma once

#include "model/Rect.h"

namespace korvi {

/// The number of live rectangles and of their calculation cells (the sum of NX × NY).
struct SectionTotals {
    int Rectangles = 0;
    long Cells = 0;
};

SectionTotals CountSectionTotals(const Rect& table);

/// The totals and the extent and cell sizes of the live rectangles, as the mesh display
/// prints them. Without a live rectangle the searches' start values remain: 100000 for the
/// least and −100000 for the greatest coordinate, 10000 and −10000 for the cell sizes.
struct MeshStatistics {
    SectionTotals Totals;
    float XMin = 100000.0f, XMax = -100000.0f;
    float YMin = 100000.0f, YMax = -100000.0f;
    float DXMin = 10000.0f, DXMax = -10000.0f;  // cell width (X2 − X1) / NX
    float DYMin = 10000.0f, DYMax = -10000.0f;  // cell height (Y2 − Y1) / NY
};

MeshStatistics ComputeMeshStatistics(const Rect& table);

}  // namespace korvi
