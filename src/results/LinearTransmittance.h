#pragma once

#include <string>
#include <vector>

#include "solver/TempField.h"

namespace korvi {

/// Shown when the main section gives no pair of air temperatures.
inline constexpr const char* kTransmittanceConditionsMessage =
    "计算热桥线性传热系数的条件不具备或不充分，请检查各矩形的属性设置！";

/// A side marked "热流" that carried heat into the sum: its own heat flow (W per metre of
/// depth, positive leaving the section) and the length it added (m; 0 without "长度").
struct TransmittanceSide {
    int Record = 0;
    int Side = 0;
    double HeatFlow = 0;
    double Length = 0;
};

/// The linear thermal transmittance of the bridge a solved section models:
/// ψ = Q / |Tf1 − Tf2| − U0 · L, with Q and L over the sides marked "热流" (and "长度"), the
/// two airs and U0 from the main section (the rectangles marked "计算热阻").
struct LinearTransmittance {
    static constexpr float kNotFound = 999.0f;  // an air temperature or coefficient not found

    double Q = 0;  // W per metre of depth leaving through the marked sides
    double L = 0;  // m
    float Tf1 = kNotFound, Alpha1 = kNotFound;  // left or bottom side of the main section
    float Tf2 = kNotFound, Alpha2 = kNotFound;  // right or top side
    bool Across = false;   // the main section's heat runs left–right
    bool Upwards = false;  // it runs bottom–top
    double R = 0;          // main section's layer resistances d/λ, m*m*K/W
    double U0 = 0;         // W/(m*m*K)
    double Psi = 0;        // W/(m*K)

    std::vector<int> MainRecords;               // live records with ResistanceFlag, table order
    std::vector<TransmittanceSide> FlowSides;   // sides that added to Q, table and side order

    /// Why ψ is not defined (the message to show), or empty when Psi holds it.
    std::string Refusal;
};

/// Computes ψ of a solved section. Writes the face values of the third-kind sides marked
/// "热流" into BoundaryTemp (the values MakeBoundaryTemp gives them); internal sides take the
/// face values already there. Records without a place in the mesh add nothing. ψ is refused,
/// with a message naming the cause, when the main section gives no pair of airs, when both
/// airs are equal, when a surface coefficient is not positive, or when 1/α1 + 1/α2 + R is not
/// a finite positive resistance.
LinearTransmittance ComputeLinearTransmittance(TempField& workspace);

/// The result message of the ψ command.
std::string LinearTransmittanceMessage(const LinearTransmittance& result);

}  // namespace korvi
