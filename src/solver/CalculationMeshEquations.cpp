#include "solver/CalculationMeshEquations.h"

#include "model/BoundaryKind.h"

namespace korvi {
namespace {

/// The conductances of the mesh gathered face by face before they are laid out as rows.
struct Assembly {
    const Rect& Table;
    const CalculationMesh& Mesh;
    std::vector<double> Diagonal, Rhs, ToAbove, ToRight;  // per node: couplings to the node above and to the right
    std::vector<BoundaryFace> Faces;

    /// A face of node n on side of record, of length h and depth w (the node's cell size
    /// across it), centred at along: the side's condition.
    void Boundary(int n, int record, int side, double h, double w, double along) {
        const RectItem& r = Table.Item(record);
        const double lambda = r.Conductivity;
        BoundaryFace face{n, record, side, 0, h, along, w};
        switch (r.Kind[side]) {
            case Internal: return;
            case SecondKind: Rhs[static_cast<std::size_t>(n)] += static_cast<double>(r.Flux[side]) * h * 0.001; break;
            case ThirdKind: {
                const double alpha = r.Alpha[side];
                if (alpha > 0) face.Conductance = (h * 0.001) / (1 / alpha + (w * 0.0005) / lambda);
                break;
            }
            default: face.Conductance = 2 * lambda * h / w; break;
        }
        Diagonal[static_cast<std::size_t>(n)] += face.Conductance;
        Rhs[static_cast<std::size_t>(n)] += face.Conductance * static_cast<double>(r.Temp[side]);
        Faces.push_back(face);
    }

    /// The face between node a (left or below, −1 outside the mesh) and node b (right or
    /// above), at the mesh line at, of length h; wa and wb are the two cells' sizes across it.
    /// highSide and lowSide are a's side and b's side on the face.
    void Face(int a, int b, double at, double h, double wa, double wb, double along, int highSide, int lowSide,
              std::vector<double>& coupling) {
        const int oa = a >= 0 ? Mesh.Owner[static_cast<std::size_t>(a)] : -1;
        const int ob = b >= 0 ? Mesh.Owner[static_cast<std::size_t>(b)] : -1;
        const auto edge = [&](int record, int side) {
            const RectItem& r = Table.Item(record);
            const float line = side == Left ? r.X1 : side == Right ? r.X2 : side == Bottom ? r.Y1 : r.Y2;
            return static_cast<double>(line) == at;
        };
        // On a side that is not internal the record's own condition applies; inside a record
        // (or one record lying in another) and across internal sides heat passes.
        const bool onA = oa >= 0 && edge(oa, highSide) && Table.Item(oa).Kind[highSide] != Internal;
        const bool onB = ob >= 0 && edge(ob, lowSide) && Table.Item(ob).Kind[lowSide] != Internal;
        if (oa >= 0 && ob >= 0 && (oa == ob || (!onA && !onB))) {
            const double la = Table.Item(oa).Conductivity, lb = Table.Item(ob).Conductivity;
            const double k = h / (wa / (2 * la) + wb / (2 * lb));
            Diagonal[static_cast<std::size_t>(a)] += k;
            Diagonal[static_cast<std::size_t>(b)] += k;
            coupling[static_cast<std::size_t>(a)] = k;
            return;
        }
        if (onA) Boundary(a, oa, highSide, h, wa, along);
        if (onB) Boundary(b, ob, lowSide, h, wb, along);
    }
};

}  // namespace

CalculationMeshEquations AssembleCalculationMesh(const Rect& table, const CalculationMesh& mesh) {
    const int columns = mesh.Columns(), rows = mesh.Rows();
    const auto nodes = static_cast<std::size_t>(mesh.Nodes());
    Assembly as{table, mesh, std::vector<double>(nodes, 0.0), std::vector<double>(nodes, 0.0),
                std::vector<double>(nodes, 0.0), std::vector<double>(nodes, 0.0), {}};
    const MeshAxis& x = mesh.X;
    const MeshAxis& y = mesh.Y;
    // Faces across x (vertical lines), then across y (horizontal lines).
    for (int e = 0; e <= columns; ++e) {
        for (int row = 0; row < rows; ++row) {
            const int a = e > 0 ? mesh.Node(e - 1, row) : -1;
            const int b = e < columns ? mesh.Node(e, row) : -1;
            as.Face(a, b, x.Edges[static_cast<std::size_t>(e)], y.Width(row), e > 0 ? x.Width(e - 1) : 0,
                    e < columns ? x.Width(e) : 0, y.Centre(row), Right, Left, as.ToRight);
        }
    }
    for (int column = 0; column < columns; ++column) {
        for (int e = 0; e <= rows; ++e) {
            const int a = e > 0 ? mesh.Node(column, e - 1) : -1;
            const int b = e < rows ? mesh.Node(column, e) : -1;
            as.Face(a, b, y.Edges[static_cast<std::size_t>(e)], x.Width(column), e > 0 ? y.Width(e - 1) : 0,
                    e < rows ? y.Width(e) : 0, x.Centre(column), Top, Bottom, as.ToAbove);
        }
    }

    CalculationMeshEquations result;
    NodeEquations& eq = result.Equations;
    eq.Unknowns.assign(nodes, -1);
    for (std::size_t g = 0; g < nodes; ++g) {
        if (mesh.Owner[g] < 0) continue;
        eq.Unknowns[g] = static_cast<std::int32_t>(eq.Nodes.size());
        eq.Nodes.push_back(static_cast<std::int32_t>(g));
    }
    const std::size_t n = eq.Nodes.size();
    eq.RowStart.assign(1, 0);
    eq.RowStart.reserve(n + 1);
    eq.Columns.reserve(5 * n);
    eq.Values.reserve(5 * n);
    eq.Rhs.resize(n);
    for (std::size_t u = 0; u < n; ++u) {
        const int g = eq.Nodes[u];
        const auto couple = [&](int neighbour, double k) {
            if (k == 0) return;
            eq.Columns.push_back(eq.Unknowns[static_cast<std::size_t>(neighbour)]);
            eq.Values.push_back(-k);
        };
        // Columns ascending: left, below, the node, above, right.
        if (g >= rows) couple(g - rows, as.ToRight[static_cast<std::size_t>(g - rows)]);
        if (g % rows > 0) couple(g - 1, as.ToAbove[static_cast<std::size_t>(g - 1)]);
        eq.Columns.push_back(static_cast<std::int32_t>(u));
        eq.Values.push_back(as.Diagonal[static_cast<std::size_t>(g)]);
        couple(g + 1, g % rows + 1 < rows ? as.ToAbove[static_cast<std::size_t>(g)] : 0);
        couple(g + rows, g + rows < static_cast<int>(nodes) ? as.ToRight[static_cast<std::size_t>(g)] : 0);
        eq.RowStart.push_back(static_cast<std::int32_t>(eq.Columns.size()));
        eq.Rhs[u] = as.Rhs[static_cast<std::size_t>(g)];
    }
    for (BoundaryFace& f : as.Faces) f.Unknown = eq.Unknowns[static_cast<std::size_t>(f.Unknown)];
    result.Faces = std::move(as.Faces);
    return result;
}

}  // namespace korvi
