#include "solver/HalvedCellsField.h"

#include <cmath>
#include <cstddef>

namespace korvi {
namespace {

/// Where a new cell i of a halved axis lies between the centres of its old cell and the old
/// cell it leans towards (the one before for the first half, after for the second): the old
/// cell beside, or −1 at the ends, and the weight of its value.
struct Lean {
    int Beside = -1;
    double Weight = 0;
};

Lean LeanOf(const MeshAxis& coarse, int i) {
    const int own = i / 2, beside = i % 2 == 0 ? own - 1 : own + 1;
    if (beside < 0 || beside >= coarse.Cells()) return {};
    // The new centre is a quarter of the old cell from the old centre, the old centres half of
    // both cells apart.
    const double w = coarse.Width(own);
    return {beside, 0.5 * w / (w + coarse.Width(beside))};
}

}  // namespace

std::vector<double> FieldOnHalvedCells(const CalculationMesh& coarse, const std::vector<double>& field,
                                       const CalculationMesh& fine) {
    if (fine.Columns() != 2 * coarse.Columns() || fine.Rows() != 2 * coarse.Rows() ||
        field.size() != static_cast<std::size_t>(coarse.Nodes())) {
        return {};
    }
    std::vector<double> result(static_cast<std::size_t>(fine.Nodes()), std::nan(""));
    const auto at = [&](int column, int row) { return field[static_cast<std::size_t>(coarse.Node(column, row))]; };
    for (int c = 0; c < fine.Columns(); ++c) {
        const Lean x = LeanOf(coarse.X, c);
        for (int r = 0; r < fine.Rows(); ++r) {
            if (fine.Owner[static_cast<std::size_t>(fine.Node(c, r))] < 0) continue;
            const Lean y = LeanOf(coarse.Y, r);
            const int column = c / 2, row = r / 2;
            const double own = at(column, row);
            double value = own;
            if (x.Beside >= 0 && y.Beside >= 0) {
                const double besideX = at(x.Beside, row), besideY = at(column, y.Beside), diagonal = at(x.Beside, y.Beside);
                if (!std::isnan(besideX) && !std::isnan(besideY) && !std::isnan(diagonal)) {
                    value = (1 - x.Weight) * ((1 - y.Weight) * own + y.Weight * besideY) +
                            x.Weight * ((1 - y.Weight) * besideX + y.Weight * diagonal);
                }
            }
            result[static_cast<std::size_t>(fine.Node(c, r))] = value;
        }
    }
    return result;
}

}  // namespace korvi
