/*
 * Turns a cell mesh into face conductances and node sources in one pass over the cells. Each face
 * of a section cell is either handed to its boundary condition, left at zero when nothing lies
 * across, or coupled to its neighbour. The sources are formed last for each cell, because they
 * read the conductances just stored.
 */
#include "solver/NodeNetwork.h"

#include <utility>

namespace korvi {
namespace {

/// λ·h/w in the network's precision, in the order the coefficients were always formed.
template <typename Scalar>
Scalar InnerConductance(Scalar lambda, Scalar along, Scalar normal) { return lambda * along / normal; }

}  // namespace

template <typename Scalar>
BasicNodeNetwork<Scalar>::BasicNodeNetwork(CellMesh mesh) : mesh_(std::move(mesh)) {
    const int rows = mesh_.Rows;
    // Indexed by side like the conductances. Cells are numbered down each column, so a whole
    // column is rows steps and the cell below is one step.
    step_ = {-rows, 1, rows, -1};
    const auto cells = static_cast<std::size_t>(mesh_.Cells());
    faces_.assign(cells, Faces{});
    source_.assign(cells, 0.0);
    for (int column = 0; column < mesh_.Columns; ++column) {
        for (int row = 0; row < rows; ++row) {
            const int cell = mesh_.CellAt(column, row);
            // Cells outside the section keep zero conductances, no coupling bits and a zero
            // source.
            if (!mesh_.InSection(cell)) continue;
            Faces& out = faces_[static_cast<std::size_t>(cell)];
            const Scalar lambda = mesh_.Conductivity[static_cast<std::size_t>(cell)];
            for (int side = 0; side < 4; ++side) {
                const std::int32_t face = mesh_.Face(cell, side);
                Scalar& g = out.Conductance[static_cast<std::size_t>(side)];
                if (face >= 0) {
                    g = BoundaryConductance(cell, side, mesh_.Conditions[static_cast<std::size_t>(face)]);
                    continue;
                }
                const int across = mesh_.CoupledCell(column, row, side);
                if (across < 0) continue;  // nothing passes
                out.Couples = static_cast<std::uint8_t>(out.Couples | (1u << side));
                const auto along = static_cast<Scalar>(Along(cell, side));
                const auto normal = static_cast<Scalar>(Normal(cell, side));
                // The widths are compared as the mesh's doubles, before rounding to Scalar. Two
                // owners of equal conductivity still take the series formula.
                const bool sameCells = mesh_.Owner[static_cast<std::size_t>(across)] ==
                                           mesh_.Owner[static_cast<std::size_t>(cell)] &&
                                       Normal(across, side) == Normal(cell, side);
                if (sameCells) {
                    g = InnerConductance(lambda, along, normal);
                } else {
                    const auto otherNormal = static_cast<Scalar>(Normal(across, side));
                    const Scalar otherLambda = mesh_.Conductivity[static_cast<std::size_t>(across)];
                    // For example, h = 10, w = 10, λ = 1 against w′ = 20, λ′ = 2 gives 10 / (5 +
                    // 5) = 1. Seen from the other cell the two terms swap and are rounded
                    // differently, so in single precision the two directions may differ in their
                    // last digits.
                    g = along / (otherNormal / 2 / otherLambda + (Scalar(0.5) * normal) / lambda);
                }
            }
            // Summed in the order the node equations always took them: below, above, left, right.
            source_[static_cast<std::size_t>(cell)] =
                FaceSource(cell, Bottom) + FaceSource(cell, Top) + FaceSource(cell, Left) + FaceSource(cell, Right);
        }
    }
}

template <typename Scalar>
Scalar BasicNodeNetwork<Scalar>::HalfCellConductance(int cell, int side) const {
    return 2 * InnerConductance<Scalar>(mesh_.Conductivity[static_cast<std::size_t>(cell)],
                                        static_cast<Scalar>(Along(cell, side)), static_cast<Scalar>(Normal(cell, side)));
}

template <typename Scalar>
Scalar BasicNodeNetwork<Scalar>::BoundaryConductance(int cell, int side, const FaceCondition& c) const {
    const Scalar lambda = mesh_.Conductivity[static_cast<std::size_t>(cell)];
    const auto along = static_cast<Scalar>(Along(cell, side));
    const auto normal = static_cast<Scalar>(Normal(cell, side));
    const Scalar alpha = c.Alpha;
    switch (c.Kind) {
        case FirstKind: return HalfCellConductance(cell, side);
        case SecondKind: return 0;
        // The half cell in series with the surface film, the 1000 bringing millimetres and α per
        // m² together. With λ = 1, h = w = 10 and α = 10 it is 20 / (200 + 10) ≈ 0.095, just under
        // the film's own 0.1.
        case ThirdKind: return (2 * alpha * lambda * along / normal) / (1000 * 2 * lambda / normal + alpha);
        default: return lambda;
    }
}

template <typename Scalar>
double BasicNodeNetwork<Scalar>::FaceSource(int node, int side) const {
    // Reads the stored conductance of the face, so during construction it is valid only once that
    // face has been filled in.
    const std::int32_t face = mesh_.Face(node, side);
    if (face < 0) return 0;  // conducting or sealed
    const FaceCondition& c = mesh_.Conditions[static_cast<std::size_t>(face)];
    const double g = Conductance(node, side);
    switch (c.Kind) {
        case FirstKind:
        case ThirdKind: return g * double{c.Temp};
        // The flux enters directly, since this face's conductance is 0: 50 W/m² over 20 mm brings
        // in 1 W/m.
        case SecondKind: return double{c.Flux} * Along(node, side) * 0.001;
        default: return g * double(Scalar(0.5) * static_cast<Scalar>(Normal(node, side)));
    }
}

// The member definitions live in this file, so a further Scalar needs its own instantiation here.
template class BasicNodeNetwork<float>;
template class BasicNodeNetwork<double>;

}  // namespace korvi
