#pragma once

#include <optional>
#include <string>

#include "results/AutomaticMesh.h"
#include "results/SectionAnalysis.h"

namespace korvi {

/// ψ and the inner surface's temperature factor of a section on its calculation mesh, for the
/// headline dimension system of the user-mesh analysis: its marked sides, the two airs and
/// Σ U_j·l_j are the section's own, the flow Φ through those sides and θsi,min the calculation
/// mesh's, each with its estimated error (from the last passes, as AutoMeshResult estimates Q).
struct AutoMeshTransmittance {
    std::string Problem;  // why ψ is not had on the calculation mesh (a marked internal side), else empty
    double Q = 0;         // Φ, W/m through the marked sides of the headline group
    double L2D = 0;       // W/(m*K)
    double Psi = 0;       // W/(m*K)
    std::optional<double> ErrorOfPsi;  // estimated, W/(m*K)
    std::optional<double> ThetaSiMin, FRsi, ErrorOfFRsi;
};

/// Φ of the headline dimension system of a user-mesh ψ from a calculation mesh's side flows
/// (entry 4·record + side, positive entering): the magnitude of what leaves through its marked
/// sides. A marked internal side adds nothing: its flow is not among the side flows.
double MarkedFlowOnMesh(const LinearTransmittance& user, const std::vector<MeshSideFigures>& sides);

AutoMeshTransmittance TransmittanceOnCalculationMesh(const Rect& table, const TransmittanceAnalysis& userMesh,
                                                     const AutoMeshResult& result);

}  // namespace korvi
