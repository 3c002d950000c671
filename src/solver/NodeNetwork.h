#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "solver/CellMesh.h"

namespace korvi {

/// The node equations of a calculation, described once: for every node (a cell of the mesh
/// that belongs to the section) the conductance of each of its four faces, whether that face
/// couples it to the node across or to a boundary, and the heat its boundary faces bring in.
/// The node's equation is
///
///     Σ over its faces  G(face) · (T(across) − T)   = −Source     (coupling faces)
///   + Σ over its faces  G(face) · (−T)                            (boundary faces)
///
/// that is  Σ G·T(across) − (Σ G)·T + Source = 0, the diagonal being the sum of all four
/// conductances. The direct solve, the line sweeps and the convergence test all read these
/// numbers, so each solves or tests the same equations; the boundary temperatures read what
/// lies across each face off its mesh, and a calculation mesh's heat flows read its faces.
///
/// The conductances are formed in the precision Scalar from the cells' widths (rounded to it)
/// and conductivities (W/(m*K), the widths in mm cancel). NodeNetwork, the user's mesh, forms
/// them in single precision, exactly as the per-rectangle coefficients always were; a mesh the
/// program grades itself, whose cells go down to a tenth of a millimetre beside metres of
/// insulation, takes PreciseNodeNetwork, the same formulas in double:
/// - inside one owner, between cells of the same width across the face: λ·h/w, h the cell's
///   extent along the face and w across it;
/// - between owners, or cells of different widths: h / (w′/2/λ′ + (w/2)/λ), the two half
///   cells in series;
/// - a first-kind face: 2·λ·h/w (the half cell, HalfCellConductance), towards Tb;
/// - a third-kind face: (2·α·λ·h/w) / (2000·λ/w + α), towards Tf (α per m², widths in mm);
/// - a second-kind face: no conductance, the heat q·h/1000 W/m;
/// - a conducting face with no node across (the mesh's edge or a hole), and a sealed face:
///   nothing passes.
/// Source is the sum, in double precision, of G·Tb, G·Tf and q·h/1000 over the boundary faces.
///
/// Built in one pass over the cells without any search: every neighbour is an index step
/// (CellMesh). Sized to the mesh described, whatever its size.
template <typename Scalar>
class BasicNodeNetwork {
public:
    BasicNodeNetwork() = default;
    explicit BasicNodeNetwork(CellMesh mesh);

    const CellMesh& Mesh() const { return mesh_; }
    int Columns() const { return mesh_.Columns; }
    int Rows() const { return mesh_.Rows; }
    /// Cells of the mesh, nodes or not: the length of a field laid out as the mesh.
    int Cells() const { return mesh_.Cells(); }
    bool IsNode(int cell) const { return mesh_.InSection(cell); }

    /// The conductance of a node's face, to the node across when Couples, else to the face's
    /// boundary (0 for a second-kind face and a face where nothing passes).
    Scalar Conductance(int node, int side) const { return faces_[static_cast<std::size_t>(node)].Conductance[static_cast<std::size_t>(side)]; }
    /// Whether the face couples the node to the node across it.
    bool Couples(int node, int side) const { return (faces_[static_cast<std::size_t>(node)].Couples >> side) & 1u; }
    /// The cell across a side of a cell (it may lie outside the mesh: ask Couples first).
    int Across(int cell, int side) const { return cell + step_[static_cast<std::size_t>(side)]; }
    /// The heat a node's boundary faces bring in, W/m.
    double Source(int node) const { return source_[static_cast<std::size_t>(node)]; }
    /// The heat one boundary face brings in (0 for a coupling face), W/m.
    double FaceSource(int node, int side) const;
    /// The conductance 2·λ·h/w from a cell's centre to its face on a side, through the half
    /// cell: the first-kind face's, and what a face's heat flow crosses to reach the surface.
    Scalar HalfCellConductance(int cell, int side) const;
    /// The sum of a node's four conductances, in the precision of the caller: the diagonal.
    template <typename Sum>
    Sum Diagonal(int node) const {
        const std::array<Scalar, 4>& g = faces_[static_cast<std::size_t>(node)].Conductance;
        return ((Sum(g[Left]) + Sum(g[Right])) + Sum(g[Bottom])) + Sum(g[Top]);
    }
    /// A cell's width across a side and its extent along it, mm.
    double Normal(int cell, int side) const {
        return IsVertical(side) ? mesh_.ColumnWidths[static_cast<std::size_t>(mesh_.ColumnOf(cell))]
                                : mesh_.RowHeights[static_cast<std::size_t>(mesh_.RowOf(cell))];
    }
    double Along(int cell, int side) const {
        return IsVertical(side) ? mesh_.RowHeights[static_cast<std::size_t>(mesh_.RowOf(cell))]
                                : mesh_.ColumnWidths[static_cast<std::size_t>(mesh_.ColumnOf(cell))];
    }

private:
    struct Faces {
        std::array<Scalar, 4> Conductance{};
        std::uint8_t Couples = 0;  // bit per side
    };

    /// A face's conductance to its boundary condition.
    Scalar BoundaryConductance(int cell, int side, const FaceCondition& condition) const;

    CellMesh mesh_;
    std::array<int, 4> step_{};
    std::vector<Faces> faces_;
    std::vector<double> source_;
};

/// The node equations of the user's mesh, in single precision.
using NodeNetwork = BasicNodeNetwork<float>;
/// The node equations of a calculation mesh, in double precision.
using PreciseNodeNetwork = BasicNodeNetwork<double>;

extern template class BasicNodeNetwork<float>;
extern template class BasicNodeNetwork<double>;

}  // namespace korvi
