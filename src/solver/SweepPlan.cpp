#include "solver/SweepPlan.h"

#include <algorithm>

namespace korvi {
namespace {

/// How one pass walks the mesh: its lines run along the sides Before → After, and the
/// neighbours across a line lie over the sides Low and High.
struct PassSides {
    int Before, After, Low, High;
};
constexpr PassSides kRowPass{Left, Right, Bottom, Top};
constexpr PassSides kColumnPass{Top, Bottom, Left, Right};

}  // namespace

template <typename Scalar>
void BasicSweepPlan<Scalar>::Build(const NodeNetwork& network) {
    const std::size_t longest = static_cast<std::size_t>(std::max(network.Columns(), network.Rows()));
    line_.resize(longest);
    down_.resize(longest);
    BuildPass(network, false, rows_);
    BuildPass(network, true, columns_);
}

template <typename Scalar>
void BasicSweepPlan<Scalar>::BuildPass(const NodeNetwork& network, bool columns, Pass& pass) {
    const PassSides sides = columns ? kColumnPass : kRowPass;
    const int rows = network.Rows();
    const int positions = columns ? network.Columns() : rows;  // lines of the pass
    const int length = columns ? rows : network.Columns();     // cells along each
    const int lineStride = columns ? rows : 1;
    const int nodeStride = columns ? 1 : rows;
    pass.Lines.clear();
    pass.Nodes.clear();
    pass.Nodes.reserve(static_cast<std::size_t>(network.Cells()));
    for (int i = 0; i < positions; ++i) {
        int p = 0;
        while (p < length) {
            const int first = i * lineStride + p * nodeStride;
            if (!network.IsNode(first)) {
                ++p;
                continue;
            }
            const int entry = static_cast<int>(pass.Nodes.size());
            int m = 0;
            for (; p < length && network.IsNode(i * lineStride + p * nodeStride); ++p, ++m) {
                const int node = i * lineStride + p * nodeStride;
                const auto coupling = [&](int side) {
                    return network.Couples(node, side) ? Scalar(network.Conductance(node, side)) : Scalar(0);
                };
                // The diagonal summed across the line first, then along it, as the line
                // matrices of the plain sweeps sum it: in single precision the order shows on
                // lines whose couplings along are thousands of times those across.
                const auto conductance = [&](int side) { return Scalar(network.Conductance(node, side)); };
                const Scalar diagonal = ((conductance(sides.High) + conductance(sides.Low)) + conductance(sides.Before)) +
                                        conductance(sides.After);
                line_[static_cast<std::size_t>(m)] = {coupling(sides.Before), -diagonal, coupling(sides.After)};
                Node out{};
                out.Low = coupling(sides.Low);
                out.High = coupling(sides.High);
                out.LowNode = network.Couples(node, sides.Low) ? network.Across(node, sides.Low) : node;
                out.HighNode = network.Couples(node, sides.High) ? network.Across(node, sides.High) : node;
                out.Constant = Scalar(network.Source(node));
                pass.Nodes.push_back(out);
            }
            EliminateLine(pass, entry, m);
            pass.Lines.push_back({entry, m, first, nodeStride});
        }
    }
}

template <typename Scalar>
void BasicSweepPlan<Scalar>::EliminateLine(Pass& pass, int entry, int count) {
    // Elimination down the line: pivot p, upper coefficient divided by it u.
    Scalar upper = 0;
    for (int m = 0; m < count; ++m) {
        const BasicNodeEquation<Scalar>& row = line_[static_cast<std::size_t>(m)];
        const Scalar pivot = m == 0 ? row.Diagonal : row.Diagonal - row.Before * upper;
        const Scalar inverse = 1 / pivot;
        upper = row.After * inverse;
        Node& out = pass.Nodes[static_cast<std::size_t>(entry + m)];
        out.Low = -out.Low * inverse;
        out.High = -out.High * inverse;
        out.Constant = -out.Constant * inverse;
        out.Previous = m == 0 ? 0 : -row.Before * inverse;
        out.Next = m == count - 1 ? 0 : -upper;
    }
}

template <typename Scalar>
void BasicSweepPlan<Scalar>::Sweep(const Pass& pass, Scalar* t) {
    Scalar* down = down_.data();
    for (const Line& line : pass.Lines) {
        const Node* nodes = pass.Nodes.data() + line.FirstEntry;
        Scalar y = 0;
        for (int m = 0; m < line.Count; ++m) {
            const Node& n = nodes[m];
            y = n.Low * t[n.LowNode] + n.High * t[n.HighNode] + n.Constant + n.Previous * y;
            down[m] = y;
        }
        Scalar x = 0;
        for (int m = line.Count - 1; m >= 0; --m) {
            x = down[m] + nodes[m].Next * x;
            t[line.FirstNode + m * line.Stride] = x;
        }
    }
}

template class BasicSweepPlan<float>;
template class BasicSweepPlan<double>;

}  // namespace korvi
