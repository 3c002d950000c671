/*
 * Solves sections held in memory, with no window. SolveInMemory runs a workspace through a
 * temporary document and returns the messages collected on failure; RunMeshCheck uses it on a copy
 * with doubled mesh counts and compares the new Q and Psi with the given ones.
 */
#include "document/SolveCopy.h"

#include <cmath>
#include <memory>

#include "document/CKorviDoc.h"
#include "platform/ConsoleUiServices.h"
#include "platform/Format.h"
#include "solver/Capacities.h"
#include "solver/RecordPlace.h"

namespace korvi {
namespace {

/// Why the meshes of a section cannot all be doubled, or an empty string.
std::string DoublingProblem(const TempField& ws) {
    for (int k = 0; k < TableRecords(ws.Rects); ++k) {
        const RectItem& r = ws.Rects.Item(k);
        // With a limit of 1000, a count of 500 doubles to 1000 and passes, while 501 would give
        // 1002 and is refused.
        if (ws.Rects.IsLive(k) && (2 * r.NX > kMaxMeshCount || 2 * r.NY > kMaxMeshCount))
            return Format("rectangle %d would have more than %d cells along a side", k, kMaxMeshCount);
    }
    return {};
}

}  // namespace

std::string SolveInMemory(TempField& workspace) {
    ViewGeometry view;
    ConsoleUiServices ui;
    CKorviDoc doc(view, ui);
    doc.Workspace() = workspace;
    const bool solved = doc.RunCalculation().Computed();
    // Copied back whether or not the calculation succeeded, so a failure changes the caller's
    // workspace too.
    workspace = doc.Workspace();
    if (solved) return {};
    std::string reasons;
    for (const std::string& m : ui.Messages()) reasons += (reasons.empty() ? "" : "; ") + m;
    return reasons;
}

MeshCheck RunMeshCheck(const TempField& solved, const LinearTransmittance& t) {
    MeshCheck check;
    check.Q = t.Q;
    check.Psi = t.Psi;
    check.Problem = DoublingProblem(solved);
    if (!check.Problem.empty()) return check;
    auto copy = std::make_unique<TempField>(solved);
    for (int k = 0; k < TableRecords(copy->Rects); ++k) {
        copy->Rects.Item(k).NX *= 2;
        copy->Rects.Item(k).NY *= 2;
    }
    check.Problem = SolveInMemory(*copy);
    if (!check.Problem.empty()) return check;
    const LinearTransmittance doubled = ComputeLinearTransmittance(*copy);
    check.DoubledQ = doubled.Q;
    check.DoubledPsi = doubled.Psi;
    // Dividing by the magnitude of Q keeps the sign of the change: from -10 to -10.5 gives -0.05.
    check.RelativeChangeOfQ = (static_cast<double>(doubled.Q) - t.Q) / std::fabs(static_cast<double>(t.Q));
    return check;
}

}  // namespace korvi
