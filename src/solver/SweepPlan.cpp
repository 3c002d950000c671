#include "solver/SweepPlan.h"

#include <algorithm>

#include "solver/CapacityChecks.h"
#include "solver/ForEachLineNode.h"

namespace korvi {
namespace {

/// Lines one pass may hold: one per segment of the line information.
constexpr std::size_t kMaxPassLines = kInforCapacity / 2;

}  // namespace

template <typename Scalar>
int BasicSweepPlan<Scalar>::Build(TempField& ws, UiServices& ui) {
    return BuildPass(ws, ui, false, rows_) && BuildPass(ws, ui, true, columns_) ? 1 : 0;
}

template <typename Scalar>
int BasicSweepPlan<Scalar>::BuildPass(TempField& ws, UiServices& ui, bool columns, Pass& pass) {
    const SweepAxis axis = columns ? ColumnAxis(ws) : RowAxis(ws);
    const int positions = columns ? ws.COLUMS : ws.ROWS;
    int entry = 0;
    pass.Lines.clear();
    pass.Nodes.clear();
    pass.Nodes.reserve(static_cast<std::size_t>(std::min(ws.COLUMS * ws.ROWS, kMaxNodes)));
    for (int i = 0; i < positions; ++i) {
        const int walked = ForEachLineNode(
            ws, axis, ui, i,
            [&](int n) {
                if (!FitsLineMatrix(ui, n) || !FitsNodeField(ui, entry, n)) return false;
                if (pass.Lines.size() >= kMaxPassLines) {
                    ui.MessageBox(kNodeFieldOverflowMessage);
                    return false;
                }
                pass.Nodes.resize(static_cast<std::size_t>(entry + n));
                return true;
            },
            [&](const NodeContext& node, int m) {
                // The raw conductances and terms first; scaled by the pivots at the line's end.
                const BasicNodeSource<Scalar> s = DescribeSource<Scalar>(axis, node);
                if (!ReadsInsideMesh(ws, ui, axis, node, s)) return false;
                line_[static_cast<std::size_t>(m)] = DescribeEquation<Scalar>(axis, node);
                Node& out = pass.Nodes[static_cast<std::size_t>(entry + m)];
                out.Low = s.ReadLow ? s.LowConductance : 0;
                out.High = s.ReadHigh ? s.HighConductance : 0;
                out.LowNode = s.ReadLow ? node.Node + axis.LowOffset : node.Node;
                out.HighNode = s.ReadHigh ? node.Node + axis.HighOffset : node.Node;
                out.Constant = (s.ReadLow ? 0 : s.LowTerm) + (s.ReadHigh ? 0 : s.HighTerm) + s.FirstTerm + s.LastTerm;
                return true;
            },
            [&](int firstPosition, int n) {
                // Elimination down the line: pivot p, upper coefficient divided by it u.
                Scalar upper = 0;
                for (int m = 0; m < n; ++m) {
                    const BasicNodeEquation<Scalar>& row = line_[static_cast<std::size_t>(m)];
                    const Scalar pivot = m == 0 ? row.Diagonal : row.Diagonal - row.Before * upper;
                    const Scalar inverse = 1 / pivot;
                    upper = row.After * inverse;
                    Node& out = pass.Nodes[static_cast<std::size_t>(entry + m)];
                    out.Low = -out.Low * inverse;
                    out.High = -out.High * inverse;
                    out.Constant = -out.Constant * inverse;
                    out.Previous = m == 0 ? 0 : -row.Before * inverse;
                    out.Next = m == n - 1 ? 0 : -upper;
                }
                pass.Lines.push_back({entry, n, axis.Node(i, firstPosition), axis.NodeStride});
                entry += n;
                return true;
            });
        if (walked < 0) return 0;
    }
    return 1;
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
