#pragma once

#include <vector>

namespace korvi {

/// The cells of a calculation mesh along one axis, by their edges in millimetres (ascending).
/// The mesh of the whole section is the tensor product of two axes; a cell's width may differ
/// from its neighbour's, which the node equations built on the mesh take into account.
struct MeshAxis {
    std::vector<double> Edges;

    int Cells() const { return Edges.size() < 2 ? 0 : static_cast<int>(Edges.size()) - 1; }
    double Width(int i) const { return Edges[static_cast<std::size_t>(i) + 1] - Edges[static_cast<std::size_t>(i)]; }
    double Centre(int i) const {
        return 0.5 * (Edges[static_cast<std::size_t>(i)] + Edges[static_cast<std::size_t>(i) + 1]);
    }
    double Finest() const;
    double Coarsest() const;
    /// The cell whose edge is at x (the one starting there), or −1 when x is no edge.
    int EdgeIndex(double x) const;
    /// The cell that holds x (the one to the right on an edge, the last cell at the far end), or
    /// −1 outside the axis.
    int CellAt(double x) const;

    /// The same axis with every cell cut into parts equal cells: the refinement the automatic
    /// mesh takes from one pass to the next, so that the meshes of the passes are nested and
    /// their results can be extrapolated.
    MeshAxis Subdivided(int parts) const;
};

/// A place along an axis where cells must be small: the cell size wanted there.
struct AxisFeature {
    double At = 0;
    double Size = 0;
};

/// Cells graded between fixed lines: every line is a cell edge, and between two lines the cells
/// follow the size function h(x) = min(coarsest, min over the features of (size + (growth − 1)·|x − at|)),
/// which grows geometrically away from each feature by the factor growth per cell. Each gap
/// between lines gets the fewest equal steps of ∫ dx / h that keep every cell within h. lines
/// must be ascending and distinct.
MeshAxis GradedAxis(const std::vector<double>& lines, const std::vector<AxisFeature>& features, double growth,
                    double coarsest);

}  // namespace korvi
