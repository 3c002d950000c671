#pragma once

#include <optional>
#include <string>
#include <vector>

#include "solver/TempField.h"

namespace korvi {

// The flanking elements of a junction (ISO 10211: ψ = L2D − Σ U_j·l_j): each element is a
// stack of rectangles through a wall's thickness with its own one-dimensional U, and each side
// marked "热流" counts its length for one of them.

/// Shown when the main section, or one of its elements, has no finite positive resistance.
inline constexpr const char* kMainResistanceMessage = "主断面的总热阻不是有限的正数，请检查计算热阻矩形的导热系数！";

/// One flanking element: its rectangles (its layers), the way its heat runs, and its U with
/// the same surface resistances as the two-dimensional model.
struct FlankingElement {
    std::vector<int> Records;  // table order
    bool Across = true;        // heat runs along x (layers side by side), else along y
    double R = 0;              // Σ d/λ of its layers, m*m*K/W
    float AlphaLow = 0;        // surface coefficient at its left (across) or bottom face
    float AlphaHigh = 0;       // at its right or top face
    double U = 0;              // 1 / (1/α_high + 1/α_low + R), W/(m*m*K)
};

/// An element as the user describes it when the automatic rule cannot infer it: its
/// rectangles, optionally the way its heat runs, and the marked sides (record, side) whose
/// lengths count for it.
struct ElementDescription {
    std::vector<int> Records;
    std::optional<bool> Across;
    std::vector<std::pair<int, int>> Sides;
};

/// A marked side that is to be given an element: its record and side.
struct MarkedSide {
    int Record = 0, Side = 0;
};

/// The elements found and which one each marked side belongs to.
struct ElementAssignment {
    std::vector<FlankingElement> Elements;
    std::vector<int> ElementOfSide;  // per marked side, in the order given
    std::string Refusal;             // why the elements cannot be had, else empty
};

/// The automatic rule, from the marks alone. The rectangles marked "计算热阻" are grouped into
/// stacks: a rectangle's heat runs across when its left or right side is of the third kind and
/// neither its bottom nor its top is (the sides marked "长度" decide where both are), upwards
/// in the opposite case, and otherwise as the neighbour's it lies on in that neighbour's
/// direction (else as the main section's, upwards when it is); touching rectangles whose heat
/// runs the same way along the line they touch on form one stack. Each marked side belongs to
/// the stack whose face lies on its line (the stack it bounds or continues), else to a stack
/// of its orientation, else to any; among several, the nearest. fallbackLow/High are the main
/// section's surface coefficients, taken where a stack's face is not of the third kind.
ElementAssignment FindFlankingElements(const TempField& solved, const std::vector<MarkedSide>& sides,
                                       bool upwards, float fallbackLow, float fallbackHigh);

/// The elements as described, each marked side listed by exactly one of them.
ElementAssignment DescribedFlankingElements(const TempField& solved, const std::vector<MarkedSide>& sides,
                                            const std::vector<ElementDescription>& described, bool upwards,
                                            float fallbackLow, float fallbackHigh);

}  // namespace korvi
