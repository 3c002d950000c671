#pragma once

#include <optional>
#include <string>
#include <vector>

#include "results/FlankingElements.h"
#include "solver/TempField.h"

namespace korvi {

/// Shown when the main section gives no pair of air temperatures.
inline constexpr const char* kTransmittanceConditionsMessage =
    "计算热桥线性传热系数的条件不具备或不充分，请检查各矩形的属性设置！";

/// The dimension system of marked lengths: measured on the inner faces (the sides at the warmer
/// air) or on the outer faces.
enum class Dimensions { Inner, Outer };

/// "inner" or "outer".
const char* DimensionsName(Dimensions d);

/// A side marked "热流" that carried heat into the sum: its own heat flow (W per metre of
/// depth, positive leaving the section), the length it added (m; 0 without "长度"), the
/// dimension system it measures in (a third-kind side by the air it faces, an internal side by
/// the way its heat runs: leaving counts as outer) and its flanking element.
struct TransmittanceSide {
    int Record = 0;
    int Side = 0;
    double HeatFlow = 0;
    double Length = 0;
    Dimensions Group = Dimensions::Outer;
    int Element = 0;  // index into LinearTransmittance::Elements
};

/// ψ of the sides marked in one dimension system: ψ = Φ / |Tf1 − Tf2| − Σ U_j·l_j.
struct DimensionGroup {
    Dimensions Kind = Dimensions::Outer;
    double Phi = 0;                      // |Σ heat flow| of its sides, W/m
    double L = 0;                        // Σ length, m
    double L2D = 0;                      // Φ / |Tf1 − Tf2|, W/(m*K)
    std::vector<double> ElementLengths;  // l_j per element of LinearTransmittance::Elements, m
    double SumUL = 0;                    // Σ U_j·l_j, W/(m*K)
    double Psi = 0;                      // W/(m*K)
};

/// The linear thermal transmittance of the bridge a solved section models, by ISO 10211:
/// ψ = L2D − Σ U_j·l_j, L2D = |Φ| / |Tf1 − Tf2| with Φ the heat flow through the sides marked
/// "热流", l_j the lengths they count ("长度") for flanking element j of one-dimensional U_j.
/// The two airs come from the main section (the rectangles marked "计算热阻"), the elements
/// from its stacks (FindFlankingElements) or from a description. Sides at the warmer air give
/// ψ in inner dimensions (ψi), the others in outer dimensions (ψe); where both are marked,
/// both are had.
struct LinearTransmittance {
    double Q = 0;  // W per metre of depth leaving through all marked sides (negative entering)
    double L = 0;  // m, all marked sides
    float Tf1 = 0, Alpha1 = 0;  // left or bottom side of the main section (valid without Refusal)
    float Tf2 = 0, Alpha2 = 0;  // right or top side
    bool Across = false;   // the main section's heat runs left–right
    bool Upwards = false;  // it runs bottom–top
    double R = 0;          // all main-section layers' resistances d/λ, m*m*K/W

    /// The headline figures, of the outer group when there is one, else of the inner:
    /// ψ, and U0 = Σ U_j·l_j / L, the length-weighted U of its elements (with one element its
    /// U; without marked length the main section's U as one stack).
    double U0 = 0;   // W/(m*m*K)
    double Psi = 0;  // W/(m*K)

    std::vector<int> MainRecords;              // live records with ResistanceFlag, table order
    std::vector<TransmittanceSide> FlowSides;  // sides that added to Q, table and side order
    std::vector<FlankingElement> Elements;
    bool DescribedElements = false;            // the elements came from a description
    std::vector<DimensionGroup> Groups;        // outer, then inner; only those with sides

    /// Why ψ is not defined (the message to show), or empty when Psi holds it.
    std::string Refusal;

    /// The group the headline figures are of, or nothing without marked sides.
    const DimensionGroup* Headline() const { return Groups.empty() ? nullptr : &Groups.front(); }
    /// Φ and L of the headline group (Q and L without one).
    double HeadlineFlow() const { return Headline() ? Headline()->Phi : Q; }
    double HeadlineLength() const { return Headline() ? Headline()->L : L; }
};

/// Computes ψ of a solved section, its elements found by the automatic rule, or taken from
/// elements when given. Writes the face values of the third-kind sides marked "热流" into
/// BoundaryTemp (the values MakeBoundaryTemp gives them). Records without a place in the mesh
/// add nothing. ψ is refused, with a message naming the cause, when the main section gives no
/// pair of airs, when both airs are equal, when a surface coefficient is not positive, when
/// an element's or the main section's resistance is not a finite positive one, or when the
/// description does not fit the section.
LinearTransmittance ComputeLinearTransmittance(TempField& workspace,
                                               const std::vector<ElementDescription>* elements = nullptr);

/// The result message of the ψ command: the headline figures, then, where both systems are
/// marked, ψ of the other and the name of each.
std::string LinearTransmittanceMessage(const LinearTransmittance& result);

}  // namespace korvi
