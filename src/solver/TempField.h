#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "model/Rect.h"
#include "platform/Colour.h"
#include "platform/ScratchArray.h"
#include "solver/Capacities.h"

namespace korvi {

/// The solver workspace: a copy of the rectangle table it calculates, and every array the
/// calculation and its results use, all of fixed capacity, plus the display flags and end
/// conditions. One instance lives in the document beside the section it edits, whose table
/// it is given (it holds about a megabyte itself: allocate it on the heap).
///
/// Node index = column · ROWS + row, row 0 at the top; nodes outside every live rectangle
/// hold −99.9.
class TempField {
public:
    TempField();

    Rect Rects;  // the rectangles calculated: a copy of the section's table

    float XMin = 0, XMax = 0, YMin = 0, YMax = 0;  // extent of the live rectangles
    std::int32_t COLUMS = 0;
    std::int32_t ROWS = 0;
    std::int32_t V_LINES = 0, V_SECTIONS = 0;
    std::int32_t H_LINES = 0, H_SECTIONS = 0;
    std::array<float, kMeshLineCapacity> XX{};  // column cell centres, left to right
    std::array<float, kMeshLineCapacity> YY{};  // row cell centres, top (row 0) downwards
    std::array<std::int32_t, kInforCapacity> V_InforArray{};
    std::array<std::int32_t, kInforCapacity> H_InforArray{};
    std::array<float, kBlockCapacity> Coefficient{};
    std::array<float, kBlockCapacity> BoundaryTemp{};
    std::array<std::int32_t, Rect::MaxRect + 1> CoefficientStart{};
    // The line matrices of the plain sweeps, touched only as far as the section's nodes reach.
    // The calculation does not build them (its sweeps plan their lines from the node
    // equations) and their content is undefined before a calculation, so a copy of the
    // workspace, such as the one a calculation runs on, does not carry them.
    ScratchArray<std::array<float, 3>, kMaxNodes> RowMatrix;     // west, diagonal, east
    ScratchArray<std::array<float, 3>, kMaxNodes> ColumnMatrix;  // north, diagonal, south
    std::array<std::array<float, 4>, kLineCapacity> Matrix{};    // lower, diagonal, upper, rhs
    std::array<float, kFieldCapacity> TField1{};

    std::int32_t Computed = 0;  // 1 while TField1 holds a finished calculation
    std::int32_t ShowColourMap = 0;
    std::int32_t ShowBoundaryTempCurve = 0;
    std::int32_t ShowColourScale = 0;
    std::int32_t ShowPointTemp = 0;
    std::int32_t ShowHeatFlowCurve = 0;
    std::int32_t ShowBoundaryLabels = 0;
    std::int32_t ShowMesh = 0;
    std::int32_t ShowIsotherms = 0;
    std::int32_t ChangeMaterialMode = 0;
    /// 1 while the colour map hatches the parts colder than MouldHatchTemp (°C), the mould
    /// temperature of the last dew-point check; the colour map switched off, other scale bounds
    /// or a change of the section end it.
    std::int32_t ShowMouldHatch = 0;
    float MouldHatchTemp = 0;

    float Tolerance = 0.000005f;  // allowed largest heat-flux residual, W/(m*m)
    std::int32_t Repeat = 0;
    std::int32_t MaxRepeat = 800000;
    /// 1: the calculation solves the node equations directly and iterates from that field; 0:
    /// the plain iteration alone. Either iteration sweeps a double-precision working copy of
    /// TField1 and stores its field in single precision. An end condition like
    /// the two above: it lives only in memory, the project file does not keep it.
    std::int32_t DirectSolve = 1;
    /// 1: after a calculation that reached its result the section is also solved on its own
    /// calculation mesh to AutoMeshTarget (percent of the heat flow) and its figures are shown;
    /// the result kept is the user mesh's. End conditions like DirectSolve: only in memory.
    std::int32_t AutoMesh = 0;
    float AutoMeshTarget = 0.1f;
    /// 1 when the last calculation's iteration reached MaxRepeat above the tolerance (its field
    /// is kept, with a warning); 0 otherwise. Not kept in the project file.
    std::int32_t StoppedAtCap = 0;
    /// Conjugate-gradient steps the multigrid solve of the direct path may take before the
    /// calculation falls back to the sparse factorisation; 0 factorises at once. Lives only in
    /// memory, like the end conditions.
    std::int32_t MultigridBudget = 60;
    /// Meshes of fewer nodes (COLUMS · ROWS) are factorised at once: below it the set-up of the
    /// multigrid costs more than the whole factorisation (measured: a 60 × 60 mesh factorises
    /// faster, a 162 × 106 one solves faster by the multigrid). Lives only in memory.
    std::int32_t MultigridLeastNodes = 8000;

    std::vector<Colour> Palette;  // 1200 temperature colours, allocated once

    std::array<float, kSideArrayLength> SideFluxDensity{};
    std::array<float, kSideArrayLength> SideHeatFlow{};
    std::array<float, kSideArrayLength> SidePercent{};
    std::array<float, Rect::MaxRect + 1> Residual{};
    float TotalInflow = 0, TotalOutflow = 0;
    std::array<float, kSideArrayLength> SideMeanTemp{};
    std::array<float, kSideArrayLength> SideMaxTemp{};
    std::array<float, kSideArrayLength> SideMinTemp{};

    std::int32_t IsothermCount = 0;
    std::array<float, kMaxIsotherms> IsothermLevels{};

    float SavedScale = 1.0f;  // the view scale written to the project file
    float ScaleLow = -40.0f;  // colour-scale bounds, °C
    float ScaleHigh = 80.0f;

    /// Drops Computed and the result displays (colour map, both curve modes, colour scale,
    /// point temperature, isotherms): what most edits of the section drop.
    void ResetAfterTransform();
    /// As ResetAfterTransform, and the boundary labels and the mesh display too: what the
    /// attribute dialog and moving a rectangle drop.
    void ResetAfterEdit();
};

}  // namespace korvi
