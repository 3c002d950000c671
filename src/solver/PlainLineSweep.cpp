/*
 * Relaxes the temperature field one mesh line at a time, each run of nodes on a line being solved
 * as one tridiagonal system. The coefficients of successive runs are packed one after another, and
 * the counter says where a line's share begins. A line must therefore be built before it is swept,
 * with the same counter both times. Both passes return the counter for the next line, or −1 when
 * the walk fails.
 */
#include "solver/PlainLineSweep.h"

#include "solver/CapacityChecks.h"
#include "solver/ForEachLineNode.h"

namespace korvi {
int BuildLineMatrix(TempField& ws, UiServices& ui, const SweepAxis& axis, int i, int counter) {
    auto& out = *axis.Coefficients;
    int start = counter;
    const int walked = ForEachLineNode(
        ws, axis, ui, i, [&](int n) { return FitsNodeField(ui, start, n); },
        [&](const NodeContext& node, int m) {
            const NodeEquation e = DescribeEquation<float>(axis, node);
            out[static_cast<std::size_t>(start + m)] = {e.Before, e.Diagonal, e.After};
            return true;
        },
        [&](int, int n) {
            // m counts within one run, so start moves on only when that run is finished.
            start += n;
            return true;
        });
    return walked < 0 ? -1 : counter + walked;
}

int SweepLine(TempField& ws, UiServices& ui, const SweepAxis& axis, int i, int counter) {
    auto& matrix = ws.Matrix;
    auto& t = ws.TField1;
    const auto& coefficients = *axis.Coefficients;
    int start = counter;
    const int walked = ForEachLineNode(
        ws, axis, ui, i,
        [&](int n) { return FitsLineMatrix(ui, n) && FitsNodeField(ui, start, n); },
        [&](const NodeContext& node, int m) {
            const NodeSource s = DescribeSource<float>(axis, node);
            if (!ReadsInsideMesh(ws, ui, axis, node, s)) return false;
            // Neighbours beside the line are read from the field the solve writes to, so lines
            // swept earlier already contribute their new temperatures.
            const float low = s.ReadLow ? s.LowConductance * t[static_cast<std::size_t>(node.Node + axis.LowOffset)]
                                        : s.LowTerm;
            const float high = s.ReadHigh
                                   ? s.HighConductance * t[static_cast<std::size_t>(node.Node + axis.HighOffset)]
                                   : s.HighTerm;
            auto& row = matrix[static_cast<std::size_t>(m)];
            row[3] = -low - high - s.FirstTerm - s.LastTerm;
            // Copied because the elimination overwrites its matrix, while the stored coefficients
            // must survive for later sweeps.
            const auto& c = coefficients[static_cast<std::size_t>(start + m)];
            row[0] = c[0];
            row[1] = c[1];
            row[2] = c[2];
            return true;
        },
        [&](int firstPosition, int n) {
            SolveTridiagonal(matrix, n);
            for (int m = 0; m < n; ++m) {
                t[static_cast<std::size_t>(axis.Node(i, firstPosition + m))] = matrix[static_cast<std::size_t>(m)][3];
            }
            start += n;
            return true;
        });
    return walked < 0 ? -1 : counter + walked;
}

// Forward elimination and back substitution in place, leaving the solution in column 3. It needs n
// of at least 1 and non-zero pivots, as rows are not exchanged. Rows {0, −2, 1, −3} and {1, −2, 0,
// −3} reduce to 1.5 with −0.5 after it, then −4.5 / −1.5 = 3, and back to 1.5 + 0.5·3 = 3.
void SolveTridiagonal(std::array<std::array<float, 4>, kLineCapacity>& matrix, int n) {
    for (int m = 0; m + 1 < n; ++m) {
        auto& row = matrix[static_cast<std::size_t>(m)];
        auto& next = matrix[static_cast<std::size_t>(m + 1)];
        row[3] /= row[1];
        row[2] /= row[1];
        row[1] = 1;
        next[3] -= next[0] * row[3];
        next[1] -= next[0] * row[2];
    }
    matrix[static_cast<std::size_t>(n - 1)][3] /= matrix[static_cast<std::size_t>(n - 1)][1];
    for (int m = n - 2; m >= 0; --m) {
        matrix[static_cast<std::size_t>(m)][3] -= matrix[static_cast<std::size_t>(m)][2] * matrix[static_cast<std::size_t>(m + 1)][3];
    }
}

}  // namespace korvi
