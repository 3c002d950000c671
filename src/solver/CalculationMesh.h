#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "model/Rect.h"
#include "solver/MeshAxis.h"

namespace korvi {

/// The mesh Korvi builds itself for a section, apart from the user's NX × NY: a tensor
/// product of two graded axes whose lines include every rectangle edge, so that every cell
/// lies wholly in one rectangle or outside the section. Its memory is sized to it (no fixed
/// capacity); its nodes are numbered column·Rows + row, row 0 at the bottom.
///
/// The cells are graded, not uniform: each axis follows a size function that is small at
/// the singular corners of the section and at thin layers and grows geometrically away from
/// them (GradedAxis). A local refinement of single cells would keep this description: it
/// needs only the owner of each cell and the widths of the cells beside each face.
struct CalculationMesh {
    MeshAxis X, Y;
    std::vector<std::int32_t> Owner;  // per node: the record it lies in, −1 outside the section
    int Level = 0;                    // halvings of the first mesh's cells

    int Columns() const { return X.Cells(); }
    int Rows() const { return Y.Cells(); }
    long long Nodes() const { return static_cast<long long>(Columns()) * Rows(); }
    int Node(int column, int row) const { return column * Rows() + row; }
    double FinestCell() const;
};

/// How the first mesh of a section is graded, in millimetres. The defaults scale with the
/// section: its largest extent over Coarseness for the largest cell, that over Singularity
/// for the cells at the singular corners.
struct MeshDesign {
    double Coarsest = 0;  // largest cell
    double Singular = 0;  // the cells at a singular corner
    double Growth = 1.7;  // from one cell to the next, away from a feature

    static constexpr double kCoarseness = 16;
    /// Small corner cells with a steep growth away from them: the temperature of a re-entrant
    /// corner converges with the size of the cells at it, while the heat flow asks for few
    /// cells around each corner. On the shipped wall corner this puts θsi,min within 0.015 K of
    /// its converged value on fewer nodes than cells of 1/1000 growing by 1.5 had at 0.03 K.
    static constexpr double kSingularity = 2000;
    /// The design that suits the extent of the section's live rectangles.
    static MeshDesign For(const Rect& table);
};

/// The most nodes a calculation mesh may have: its solve keeps some 300 bytes per node.
constexpr long long kCalculationMeshNodeCap = 2000000;

/// The first mesh of a section (level 0): the rectangle edges as lines, cells graded towards
/// the singular corners (SingularPoints) at design.Singular and towards every line at half the
/// narrower gap beside it, so that thin layers have two cells across and the cells grow away
/// from them. Needs a table with at least one live rectangle.
CalculationMesh FirstCalculationMesh(const Rect& table, const MeshDesign& design);

/// The mesh of a level: the first mesh with each cell cut into 2^level cells each way. The nodes
/// it would have are those of the first mesh times 4^level.
CalculationMesh RefinedCalculationMesh(const Rect& table, const CalculationMesh& first, int level);

/// The user's own mesh with every cell cut into factor cells each way, as a calculation mesh:
/// each axis holds the edges of every live record's uniform cells, edges closer than 0.005 mm
/// (the rounding the user mesh's alignment allows) taken as one, a record's own edge kept
/// exactly. On a section whose records' cells line up this is the user's mesh itself, so a
/// doubled mesh past the workspace's capacities can still be solved.
CalculationMesh UserCalculationMesh(const Rect& table, int factor);

/// The nodes a level of the first mesh would have.
long long NodesAtLevel(const CalculationMesh& first, int level);

}  // namespace korvi
