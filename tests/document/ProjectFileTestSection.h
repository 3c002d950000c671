#pragma once

// Sections for the project file tests: every stored field holds a value of its own, so that a
// field written in the wrong place, twice or not at all shows up.

#include <cstdint>
#include <cstring>
#include <memory>

#include "model/MaterialCatalogue.h"
#include "model/RectItem.h"
#include "solver/TempField.h"

namespace korvi::test {

/// Fills an object's bytes with a pattern that depends on seed.
template <class T>
void FillPattern(T& object, unsigned seed) {
    auto* p = reinterpret_cast<std::uint8_t*>(&object);
    for (std::size_t k = 0; k < sizeof object; ++k) p[k] = static_cast<std::uint8_t>(seed * 37u + k * 11u + 5u);
}

/// A record with patterned bytes everywhere (text, unused bytes, flags) and a valid geometry
/// and mesh.
inline void FillRecord(RectItem& r, unsigned seed) {
    FillPattern(r, seed);
    r.X1 = 10.0f * static_cast<float>(seed);
    r.Y1 = -20.0f - static_cast<float>(seed);
    r.X2 = r.X1 + 250.0f;
    r.Y2 = r.Y1 + 120.0f;
    r.NX = 1 + static_cast<int>(seed % 1000);
    r.NY = 1000 - static_cast<int>(seed % 1000);
}

template <std::size_t N>
void FillRamp(std::array<float, N>& a, float first, float step) {
    for (std::size_t k = 0; k < N; ++k) a[k] = first + step * static_cast<float>(k);
}

/// Distinct values in every field the file carries after the table.
inline void FillStoredFields(TempField& w, float base) {
    w.Computed = 1;
    w.COLUMS = 20;
    w.ROWS = 10;
    w.XMin = base + 0.5f;
    w.XMax = base + 1.5f;
    w.YMin = base + 2.5f;
    w.YMax = base + 3.5f;
    FillRamp(w.TField1, base + 100.0f, 0.001f);
    FillRamp(w.XX, base + 200.0f, 0.5f);
    FillRamp(w.YY, base + 300.0f, -0.5f);
    FillRamp(w.BoundaryTemp, base + 400.0f, 0.01f);
    FillRamp(w.SideFluxDensity, base + 500.0f, 0.25f);
    FillRamp(w.SideHeatFlow, base + 600.0f, 0.25f);
    FillRamp(w.SidePercent, base + 700.0f, 0.25f);
    w.TotalInflow = base + 4.5f;
    w.TotalOutflow = base + 5.5f;
    FillRamp(w.SideMeanTemp, base + 800.0f, 0.25f);
    FillRamp(w.SideMaxTemp, base + 900.0f, 0.25f);
    FillRamp(w.SideMinTemp, base + 1000.0f, 0.25f);
    w.SavedScale = 2.0f;
    w.ScaleHigh = base + 60.0f;
    w.ScaleLow = base - 30.0f;
}

/// A workspace of the given number of slots, all live, with every stored field filled.
inline std::unique_ptr<TempField> MakeSection(int slots, unsigned seed = 1) {
    auto w = std::make_unique<TempField>();
    for (int i = 0; i < slots; ++i) FillRecord(w->Rects.Item(w->Rects.AppendSlot()), seed * 100u + static_cast<unsigned>(i));
    FillStoredFields(*w, static_cast<float>(seed) * 10.0f);
    return w;
}

/// A catalogue with patterned bytes throughout.
inline MaterialCatalogue MakeCatalogue(unsigned seed) {
    MaterialCatalogue c;
    FillPattern(c, seed);
    return c;
}

template <class T>
bool SameBytes(const T& a, const T& b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

}  // namespace korvi::test
