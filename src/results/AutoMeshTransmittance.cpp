/*
 * Carries a user-mesh ψ analysis over to the calculation mesh by replacing its flow and lowest
 * surface temperature, keeping its marked sides, airs and ΣU·l. Side flows are found at 4·record +
 * side in both functions. MarkedFlowOnMesh sums one set of flows; TransmittanceOnCalculationMesh
 * sums each pass, since the error estimate needs their history.
 */
#include "results/AutoMeshTransmittance.h"

#include <cmath>
#include <vector>

#include "model/BoundaryKind.h"

namespace korvi {

double MarkedFlowOnMesh(const LinearTransmittance& user, const std::vector<MeshSideFigures>& sides) {
    const DimensionGroup* headline = user.Headline();
    double leaving = 0;
    for (const TransmittanceSide& s : user.FlowSides) {
        // Without a headline group nothing is skipped and all the marked sides count.
        if (headline && s.Group != headline->Kind) continue;
        leaving -= sides[4 * static_cast<std::size_t>(s.Record) + static_cast<std::size_t>(s.Side)].HeatFlow;
    }
    return std::fabs(leaving);
}

AutoMeshTransmittance TransmittanceOnCalculationMesh(const Rect& table, const TransmittanceAnalysis& userMesh,
                                                     const AutoMeshResult& result) {
    AutoMeshTransmittance t;
    const LinearTransmittance& user = userMesh.Transmittance;
    const DimensionGroup* headline = user.Headline();
    if (!headline || result.Passes.empty()) {
        t.Problem = headline ? "the calculation mesh was not solved" : "no side is marked 热流";
        return t;
    }
    const double difference = std::fabs(static_cast<double>(user.Tf1) - user.Tf2);
    std::vector<double> phi(result.Passes.size(), 0.0);  // the headline group's flow, per pass
    for (const TransmittanceSide& s : user.FlowSides) {
        if (s.Group != headline->Kind) continue;
        if (table.Item(s.Record).Kind[s.Side] != ThirdKind) {
            t.Problem = "a side marked 热流 is internal: its heat flow is not taken on the calculation mesh";
            return t;
        }
        const auto entry = 4 * static_cast<std::size_t>(s.Record) + static_cast<std::size_t>(s.Side);
        for (std::size_t p = 0; p < result.Passes.size(); ++p) phi[p] -= result.Passes[p].SideFlows[entry];
    }
    // The magnitude is taken after summing, so opposite flows cancel: 5 out and 2 in leave 3.
    for (double& f : phi) f = std::fabs(f);
    t.Q = phi.back();
    t.L2D = t.Q / difference;
    // SumUL does not depend on the mesh, so ψ's error is the flow's error divided by the
    // temperature difference.
    t.Psi = t.L2D - headline->SumUL;
    // With a temperature jump the flow has no limit, and ψ no estimate.
    if (phi.size() >= 2 && !result.TemperatureJump) t.ErrorOfPsi = EstimatedErrorOf(phi, result.FlowOrder, result.SlowestOrder) / difference;
    if (const auto& m = result.Figures.ThetaSiMin) {
        const double warm = userMesh.WarmAir(), cold = userMesh.ColdAir();
        t.ThetaSiMin = m->Temp;
        // With 14 °C between airs of -10 and 20 °C this gives 24 / 30 = 0.8; an error of 0.3 K
        // becomes 0.01.
        t.FRsi = (m->Temp - cold) / (warm - cold);
        if (result.ErrorOfTheta) t.ErrorOfFRsi = *result.ErrorOfTheta / (warm - cold);
    }
    return t;
}

}  // namespace korvi
