#include "results/AutoMeshTransmittance.h"

#include <cmath>
#include <vector>

#include "model/BoundaryKind.h"

namespace korvi {

AutoMeshTransmittance TransmittanceOnCalculationMesh(const Rect& table, const TransmittanceAnalysis& userMesh,
                                                     const AutoMeshResult& result) {
    AutoMeshTransmittance t;
    const LinearTransmittance& user = userMesh.Transmittance;
    const double difference = std::fabs(static_cast<double>(user.Tf1) - user.Tf2);
    std::vector<double> marked(result.Passes.size(), 0.0);  // leaving, per pass
    for (const TransmittanceSide& s : user.FlowSides) {
        if (table.Item(s.Record).Kind[s.Side] != ThirdKind) {
            t.Problem = "a side marked 热流 is internal: its heat flow is not taken on the calculation mesh";
            return t;
        }
        const auto entry = 4 * static_cast<std::size_t>(s.Record) + static_cast<std::size_t>(s.Side);
        for (std::size_t p = 0; p < result.Passes.size(); ++p) marked[p] -= result.Passes[p].SideFlows[entry];
    }
    if (marked.empty()) {
        t.Problem = "the calculation mesh was not solved";
        return t;
    }
    t.Q = marked.back();
    t.L2D = t.Q / difference;
    t.Psi = t.L2D - static_cast<double>(user.U0) * user.L;
    // With a temperature jump the flow has no limit, and ψ no estimate.
    if (marked.size() >= 2 && !result.TemperatureJump) t.ErrorOfPsi = EstimatedErrorOf(marked, result.FlowOrder) / difference;
    if (const auto& m = result.Figures.ThetaSiMin) {
        const double warm = userMesh.WarmAir(), cold = userMesh.ColdAir();
        t.ThetaSiMin = m->Temp;
        t.FRsi = (m->Temp - cold) / (warm - cold);
        if (result.ErrorOfTheta) t.ErrorOfFRsi = *result.ErrorOfTheta / (warm - cold);
    }
    return t;
}

}  // namespace korvi
