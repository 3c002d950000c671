#pragma once

#include <array>
#include <memory>
#include <string>

#include "model/BoundaryKind.h"
#include "platform/UiServices.h"
#include "solver/NodeEquations.h"
#include "solver/TempField.h"

namespace korvi::test {

/// The boundary condition of one side of a test rectangle.
struct SideCondition {
    int Kind = Internal;
    float Value = 0;  // Tb (first kind), q (second kind) or Tf (third kind)
    float Alpha = 0;  // third kind only
};

inline SideCondition InternalSide() { return {Internal, 0, 0}; }
inline SideCondition FirstKindSide(float tb) { return {FirstKind, tb, 0}; }
inline SideCondition SecondKindSide(float q) { return {SecondKind, q, 0}; }
inline SideCondition ThirdKindSide(float tf, float alpha) { return {ThirdKind, tf, alpha}; }
inline SideCondition UndefinedSide() { return {Undefined, 0, 0}; }

/// A rectangle of a test section, sides in the order left, bottom, right, top.
struct RectSpec {
    float X1, Y1, X2, Y2;
    int NX = 1, NY = 1;
    float Lambda = 1;
    std::array<SideCondition, 4> Sides{};
};

/// A fresh workspace on the heap (it is several megabytes).
std::unique_ptr<TempField> NewWorkspace();

/// Appends a live rectangle and returns its record number.
int AddRect(TempField& ws, const RectSpec& spec);

/// A notched section of three rectangles with every kind of side and a hole in its mesh:
/// two stacked blocks on the left (λ 1, rows of 25 and 20 mm, an internal side between them)
/// and a slab (λ 0.5) on the right of the lower block, across an internal side; the notch
/// above the slab is outside every rectangle. Warm air (20 °C) on the left, cold air (−10 °C)
/// on the right and in the notch, fixed temperatures on the top of the upper block (10 °C) and
/// of the slab (0 °C), 15 W/(m*m) into the bottom of the lower block, the slab's bottom
/// adiabatic.
void AddNotchedSection(TempField& ws);

/// Runs every step before the iteration in the calculation's order (checks, line
/// information, coefficients, initial field, column and row matrices). Returns the name of the
/// first step that failed, or an empty text. Without regionCheck a section with a part whose
/// temperatures nothing fixes is prepared too, for the solvers' own defences against it.
std::string PrepareSweeps(TempField& ws, UiServices& ui, bool regionCheck = true);

/// The node equations of a prepared section on its own mesh, laid out as compressed rows.
NodeEquations SectionEquations(const TempField& ws);

/// One full iteration: a row sweep over all rows, then a column sweep over all columns.
bool SweepIteration(TempField& ws, UiServices& ui);

/// Iterates until no node changes by more than `change` in one iteration, or `maxIterations`
/// iterations have run. Returns the iterations run, or −1 when a sweep failed.
int IterateUntilSettled(TempField& ws, UiServices& ui, float change, int maxIterations);

/// Loads a project file into the workspace, without its stored result (Computed = 0). Returns
/// the reason on failure.
std::string LoadSection(const std::string& path, TempField& ws);

/// Temperature of node (column, row).
float NodeTemp(const TempField& ws, int column, int row);

}  // namespace korvi::test
