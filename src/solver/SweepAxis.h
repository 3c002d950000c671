#pragma once

#include <array>
#include <cstdint>

#include "model/RectItem.h"
#include "platform/UiServices.h"
#include "solver/CoefficientBlock.h"
#include "solver/InforLayout.h"
#include "solver/TempField.h"

namespace korvi {

/// How one of the two passes runs through the mesh. The column pass solves along mesh
/// columns (a segment's first node meets the rectangle's top side, its last the bottom side;
/// segment type −1 lies at the left side, 1 at the right side); the row pass along mesh rows
/// (first node at the left side, last at the right; type −1 at the bottom, 1 at the top).
struct SweepAxis {
    const std::array<std::int32_t, kInforCapacity>* Info;
    ZeroedArray<std::array<float, 3>, kMaxNodes>* Coefficients;  // ColumnMatrix or RowMatrix
    int FirstSide, LastSide;     // sides met by a segment's first and last node
    int LowSide, HighSide;       // sides across the line, at types −1 and 1
    int LowOffset, HighOffset;   // node index steps to the neighbours across those sides
    int LineStride, NodeStride;  // node of position p on line position i: i·LineStride + p·NodeStride
    bool Columns;

    int Node(int i, int p) const { return i * LineStride + p * NodeStride; }
};

SweepAxis ColumnAxis(TempField& ws);
SweepAxis RowAxis(TempField& ws);

/// One node of a segment as the matrix and the right-hand side see it.
struct NodeContext {
    int Node;        // index into TField1
    const RectItem* Rect;
    CoefficientBlock Block;
    int Type;        // the segment's SegmentType
    int Along;       // the rectangle's cell along the line (k)
    int Across;      // the rectangle's cell across the line (kc for columns, kr for rows)
    bool First, Last;  // the segment's first or last node
};

/// Tridiagonal row of a node: coupling to the node before it in the line, diagonal, coupling
/// to the node after it. Scalar is the precision the diagonal is summed in: float for the
/// stored matrices of the plain sweeps, double for the precise solve, from the same
/// single-precision conductances.
template <typename Scalar>
struct BasicNodeEquation {
    Scalar Before, Diagonal, After;
};
using NodeEquation = BasicNodeEquation<float>;

/// What the right-hand side of a node takes from outside its line: each neighbour across the
/// line either read from the field with a conductance, or a constant boundary term; plus the
/// boundary terms of the segment's first and last node (0 where none applies). The right-hand
/// side is −Low − High − FirstTerm − LastTerm.
template <typename Scalar>
struct BasicNodeSource {
    bool ReadLow, ReadHigh;
    Scalar LowConductance, HighConductance;
    Scalar LowTerm, HighTerm;  // used when the neighbour is not read
    Scalar FirstTerm, LastTerm;
};
using NodeSource = BasicNodeSource<float>;

/// Whether a segment type is one of −1, 0, 1, 2.
constexpr bool ValidSegmentType(int type) { return type >= -1 && type <= 2; }

/// The equation of a node along the axis's lines, in float or double (instantiated for both).
template <typename Scalar>
BasicNodeEquation<Scalar> DescribeEquation(const SweepAxis& axis, const NodeContext& node);
template <typename Scalar>
BasicNodeSource<Scalar> DescribeSource(const SweepAxis& axis, const NodeContext& node);

/// Whether the neighbours across the line that source s of a node reads lie inside the mesh of
/// COLUMS·ROWS nodes: line information that does not fit the mesh (cells finer than the
/// 0.01 mm to which mesh lines are matched) can point past its edge. Shows the message naming
/// the node's rectangle when they do not.
template <typename Scalar>
bool ReadsInsideMesh(const TempField& ws, UiServices& ui, const SweepAxis& axis, const NodeContext& node,
                     const BasicNodeSource<Scalar>& s);

/// The heat a side of kind other than internal brings into its cell: conductance times the
/// side's temperature for the first and third kind, and for the second kind the imposed flux
/// times the face length in metres, q·ht/1000 W/m, positive into the section.
template <typename Scalar>
Scalar BoundaryTerm(const RectItem& r, const CoefficientBlock& block, int side);

}  // namespace korvi
