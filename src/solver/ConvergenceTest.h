#pragma once

#include <vector>

#include "platform/UiServices.h"
#include "solver/NodeNetwork.h"
#include "solver/RecordPlace.h"
#include "solver/TempField.h"

namespace korvi {

/// The heat-balance test of the iteration. For every side of every live rectangle the heat flow
/// over half a cell towards the side's boundary temperature is formed from the current field;
/// a rectangle's residual is its net outflow over its perimeter, and the field is converged when
/// the largest residual magnitude does not exceed Tolerance (a residual that is not a number
/// never does).
///
/// Each cell's flow is taken with the conductance and boundary term the node equations give
/// it (the network's, widened to Scalar): the equations' solution then leaves no
/// residual but its own rounding. The same flow from the conductance of half a cell worked out
/// afresh in double would differ from it by the rounding of the stored single-precision
/// conductance, some 1e-7 of the flow, and a small, well-conducting rectangle between two
/// sides of different temperature passes so much heat that this alone can exceed the
/// tolerance.
///
/// Across an internal side each cell meets the rectangle that holds the node across it, so a
/// side facing two materials is balanced against both; a cell with no rectangle across it
/// passes no heat. The boundary temperature of a face is the temperature between the cell and
/// what lies across the side, by the side's kind (FaceTemp).
///
/// Scalar is the precision of the field tested and of the test's arithmetic: double for the
/// calculation's iterations, which sweep a double-precision working copy of TField1 and whose
/// residual must be able to fall far below any tolerance the end conditions allow; float for
/// a test of TField1 itself.
template <typename Scalar>
class BasicConvergenceTest {
public:
    /// Works out, once per calculation, what the iteration does not change: each live record's
    /// place in the mesh and, for every cell along a side, its conductance over the side and
    /// its boundary term in the node equations of network (built on the workspace's mesh) and,
    /// along an internal side, the node across and that node's conductance to the face.
    /// Returns 1, or 0 after showing the message of a record whose boundary block would pass
    /// the capacity of BoundaryTemp or whose cells are not on the mesh.
    int Prepare(const TempField& ws, UiServices& ui, const NodeNetwork& network);

    /// Tests field t (laid out as TField1): stores each cell's boundary temperature in
    /// BoundaryTemp and each record's Residual (0 for deleted records). Returns 1 when
    /// converged, else 0.
    int Check(TempField& ws, const Scalar* t);

    /// The first record in table order with a node of field t or a residual of the last Check
    /// that is not a finite number (a node beyond the range of single precision, in which the
    /// field is stored, counts as none), or −1 when there is none.
    int FirstNonFiniteRecord(const TempField& ws, const Scalar* t) const;

    /// The most that rounding each node of field t to single precision (as the project file
    /// stores it) can change a residual, over the live records: per record the sum, over the
    /// cells along its sides, of each cell's conductance times half the float spacing at its
    /// node and, across an internal side, at the node across, over the perimeter. A stored
    /// field whose residuals exceed the tolerance by no more than this may be a converged one.
    Scalar StorageRounding(const TempField& ws, const Scalar* t) const;

    /// Results of the last Check. A residual that is not a number is the largest: the test
    /// never passes with it.
    Scalar LargestResidual() const { return largest_; }
    int LargestAt() const { return largestAt_; }
    Scalar ThirdKindInflow() const { return inflow_; }    // the sum of third-kind side flows ≤ 0
    Scalar ThirdKindOutflow() const { return outflow_; }  // the sum of those > 0
    /// The net third-kind flow in percent of the mean of the two magnitudes (0 without any).
    Scalar Imbalance() const;

private:
    /// A cell along a side: its conductance over the side in the node equations and, along an
    /// internal side, the node across it and the conductance 2·λj/hnj of the rectangle there
    /// (node −1: nothing across, no heat passes); along any other side the heat it takes in
    /// the node equations besides coupling·T: coupling·Tb, coupling·Tf, or q·ht/1000 for the
    /// second kind.
    struct SideCell {
        Scalar coupling = 0;
        int node = -1;
        Scalar acrossConductance = 0;
        Scalar boundaryTerm = 0;
    };
    struct Record {
        int record = 0;
        RecordPlace place;
        int cellStart[4] = {0, 0, 0, 0};  // first entry in cells_ of each side
    };

    std::vector<Record> records_;
    std::vector<SideCell> cells_;
    Scalar largest_ = 0;
    int largestAt_ = 0;
    Scalar inflow_ = 0;
    Scalar outflow_ = 0;
};

/// The test of TField1 itself, in single precision.
using ConvergenceTest = BasicConvergenceTest<float>;

/// One convergence test of TField1 as a single step, preparing it first on the node equations
/// of the workspace's own mesh (SectionCellMesh; its coordinates check must have passed): 1
/// converged, 0 not yet, −1 when the test could not be made (its message shown).
int ConvergenceCheck(TempField& ws, UiServices& ui);

}  // namespace korvi
