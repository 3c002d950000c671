#include "results/MeshCheck.h"

#include <cmath>

#include "platform/Format.h"
#include "results/LinearTransmittance.h"
#include "results/SolveCopy.h"
#include "solver/Capacities.h"
#include "solver/RecordPlace.h"

namespace korvi {
namespace {

/// Why the meshes of a section cannot all be doubled, or an empty string.
std::string DoublingProblem(const TempField& ws) {
    for (int k = 0; k < TableRecords(ws.Rects); ++k) {
        const RectItem& r = ws.Rects.Item(k);
        if (ws.Rects.IsLive(k) && (2 * r.NX > kMaxMeshCount || 2 * r.NY > kMaxMeshCount))
            return Format("rectangle %d would have more than %d cells along a side", k, kMaxMeshCount);
    }
    return {};
}

}  // namespace

MeshCheck CheckMesh(TempField& ws, const std::vector<ElementDescription>* elements) {
    MeshCheck check;
    check.Problem = DoublingProblem(ws);
    if (!check.Problem.empty()) return check;
    const SolvedCopy doubled = SolveCopy(ws, [](TempField& c) {
        for (int k = 0; k < TableRecords(c.Rects); ++k) {
            c.Rects.Item(k).NX *= 2;
            c.Rects.Item(k).NY *= 2;
        }
    });
    if (!doubled.Computed()) {
        check.Problem = doubled.Problem;
        return check;
    }
    const LinearTransmittance own = ComputeLinearTransmittance(ws, elements);
    const LinearTransmittance fine = ComputeLinearTransmittance(*doubled.Workspace, elements);
    check.Q = own.HeadlineFlow();
    check.Psi = own.Psi;
    check.DoubledQ = fine.HeadlineFlow();
    check.DoubledPsi = fine.Psi;
    check.RelativeChangeOfQ = (check.DoubledQ - check.Q) / std::fabs(check.Q);
    return check;
}

}  // namespace korvi
