/*
 * Builds sections in a TempField and drives the solver's steps one at a time, so that the state
 * between them can be examined. AddRect fills in the rectangles, PrepareSweeps turns them into a
 * mesh, coefficients, a starting field and matrices, and the equation and sweep functions work
 * from there. All of it passes through the workspace, so sweeping needs a PrepareSweeps that
 * returned an empty text.
 */
#include "support/SectionBuilder.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "document/ProjectFile.h"
#include "solver/BoundaryCheck.h"
#include "solver/CoordinatesCheck.h"
#include "solver/FinestCellCheck.h"
#include "solver/GeometricCheck.h"
#include "solver/InitialField.h"
#include "solver/MakeCoefficientArray.h"
#include "solver/MakeColumnMatrix.h"
#include "solver/MakeH_InforArray.h"
#include "solver/MakeRowMatrix.h"
#include "solver/SectionCellMesh.h"
#include "solver/MakeV_InforArray.h"
#include "solver/SweepColumn.h"
#include "solver/SweepRow.h"

namespace korvi::test {

std::unique_ptr<TempField> NewWorkspace() { return std::make_unique<TempField>(); }

int AddRect(TempField& ws, const RectSpec& spec) {
    const int i = ws.Rects.AppendSlot();
    RectItem& r = ws.Rects.Item(i);
    r.X1 = spec.X1;
    r.Y1 = spec.Y1;
    r.X2 = spec.X2;
    r.Y2 = spec.Y2;
    r.NX = spec.NX;
    r.NY = spec.NY;
    r.Conductivity = spec.Lambda;
    for (int s = 0; s < 4; ++s) {
        const SideCondition& c = spec.Sides[static_cast<std::size_t>(s)];
        r.Kind[s] = c.Kind;
        r.Alpha[s] = c.Alpha;
        // The one Value of a side goes to the temperature or to the flux by its kind, and the
        // other is set to 0: SecondKindSide(15) gives Temp 0 and Flux 15, ThirdKindSide(20, 8.7f)
        // gives Temp 20 and Flux 0.
        r.Temp[s] = c.Kind == SecondKind ? 0.0f : c.Value;
        r.Flux[s] = c.Kind == SecondKind ? c.Value : 0.0f;
    }
    return i;
}

void AddNotchedSection(TempField& ws) {
    const SideCondition warm = ThirdKindSide(20, 8.7f);
    const SideCondition cold = ThirdKindSide(-10, 23);
    AddRect(ws, {0, 0, 100, 100, 4, 4, 1.0f, {warm, SecondKindSide(15), InternalSide(), InternalSide()}});
    AddRect(ws, {0, 100, 100, 200, 4, 5, 1.0f, {warm, InternalSide(), cold, FirstKindSide(10)}});
    // 200 mm in 8 cells keeps the 25 mm columns of the left blocks. The mesh is 12 columns by 9
    // rows, and the notch takes 8 by 5 = 40 of its 108 nodes.
    AddRect(ws, {100, 0, 300, 100, 8, 4, 0.5f, {InternalSide(), SecondKindSide(0), cold, FirstKindSide(0)}});
}

std::string PrepareSweeps(TempField& ws, UiServices& ui, bool regionCheck) {
    if (!GeometricCheck(ws, ui)) return "GeometricCheck";
    if (!BoundaryValuesCheck(ws, ui)) return "BoundaryValuesCheck";
    if (!FinestCellCheck(ws, ui)) return "FinestCellCheck";
    if (!CoordinatesCheck(ws, ui)) return "CoordinatesCheck";
    if (!BoundaryCheck(ws, ui)) return "BoundaryCheck";
    if (regionCheck && !RegionCheck(ws, ui)) return "RegionCheck";
    if (!MakeV_InforArray(ws, ui)) return "MakeV_InforArray";
    if (!MakeH_InforArray(ws, ui)) return "MakeH_InforArray";
    if (!MakeCoefficientArray(ws, ui)) return "MakeCoefficientArray";
    if (!InitialField(ws, ui)) return "InitialField";
    int counter = 0;
    // Each call gets the counter the one before returned, so the columns must run in order from 0;
    // a negative counter means failure and ends the loop.
    for (int col = 0; col < ws.COLUMS && counter >= 0; ++col) counter = MakeColumnMatrix(ws, ui, col, counter);
    if (counter < 0) return "MakeColumnMatrix";
    counter = 0;
    for (int row = 0; row < ws.ROWS && counter >= 0; ++row) counter = MakeRowMatrix(ws, ui, row, counter);
    if (counter < 0) return "MakeRowMatrix";
    return {};
}

NodeEquations SectionEquations(const TempField& ws) {
    NodeEquations eq;
    AssembleNodeEquations(SectionNodeNetwork(ws), eq);
    return eq;
}

bool SweepIteration(TempField& ws, UiServices& ui) {
    int counter = 0;
    for (int row = 0; row < ws.ROWS && counter >= 0; ++row) counter = SweepRow(ws, ui, row, counter);
    // A failed row sweep ends the iteration before any column is swept.
    if (counter < 0) return false;
    counter = 0;
    for (int col = 0; col < ws.COLUMS && counter >= 0; ++col) counter = SweepColumn(ws, ui, col, counter);
    return counter >= 0;
}

int IterateUntilSettled(TempField& ws, UiServices& ui, float change, int maxIterations) {
    const std::size_t nodes = static_cast<std::size_t>(ws.COLUMS * ws.ROWS);
    std::vector<float> before(nodes);
    for (int it = 1; it <= maxIterations; ++it) {
        // The sweeps update TField1, so the old values must be copied first; only the first COLUMS
        // * ROWS entries belong to the mesh.
        std::copy_n(ws.TField1.begin(), nodes, before.begin());
        if (!SweepIteration(ws, ui)) return -1;
        float largest = 0;
        for (std::size_t n = 0; n < nodes; ++n) largest = std::max(largest, std::fabs(ws.TField1[n] - before[n]));
        if (largest <= change) return it;
    }
    // Also the result when the last allowed iteration is the one that settles.
    return maxIterations;
}

std::string LoadSection(const std::string& path, TempField& ws) {
    // The loader needs a catalogue to work with; this one is local and goes away on return.
    MaterialCatalogue catalogue = MaterialCatalogue::Default();
    std::string message = LoadProjectFile(path, ws, catalogue).Problem;
    // Cleared whether or not the load succeeded.
    ws.Computed = 0;
    return message;
}

float NodeTemp(const TempField& ws, int column, int row) {
    // Nodes are stored column by column: with 9 rows, node (2, 3) is entry 2 * 9 + 3 = 21.
    return ws.TField1[static_cast<std::size_t>(column * ws.ROWS + row)];
}

}  // namespace korvi::test
