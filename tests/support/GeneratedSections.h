#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "solver/TempField.h"

namespace korvi::test {

/// Which generated sections a test runs: sections Seed, Seed + 1, … Seed + Count − 1. The
/// environment variables KORVI_SECTION_SEED and KORVI_SECTION_COUNT override the defaults,
/// so that a longer sweep can be run by hand and a failing section rerun on its own.
struct GeneratedSectionOptions {
    std::uint32_t Seed = 0;
    int Count = 0;
};
GeneratedSectionOptions GeneratedSectionOptionsFromEnvironment(std::uint32_t defaultSeed, int defaultCount);

/// What a generated section is, besides its rectangles.
struct GeneratedSection {
    std::uint32_t Seed = 0;
    bool ImposedFlux = false;          // some second-kind side with q ≠ 0
    float LowestBoundaryTemp = 0;      // over the first-kind Tb and third-kind Tf of the sides
    float HighestBoundaryTemp = 0;
    float FinestCell = 0, CoarsestCell = 0;  // mm
    int Columns = 0, Rows = 0;         // cells across the section
    /// One line for failure messages: the seed, the grid and the cell range.
    std::string Summary() const;
};

/// Fills an empty workspace with the section of seed: a tensor grid of 1 to 4 bands across x
/// and 1 to 4 bands across y, each band with its own cell size (log-uniform from finestCell to
/// 100 mm) and at least 0.5 mm wide, one rectangle in each grid cell except for holes (every
/// band keeps at least one rectangle, so both chains of the mesh and every mesh line hold
/// nodes), conductivities log-uniform from 0.03 to 230 W/(m*K). Touching sides are internal;
/// a side facing a hole is of the first or second kind; a side on the outline of the section
/// of the first, second or third kind; every connected part of the section gets a side that
/// holds a temperature. Coordinates start near 0 for most seeds and up to 1e5 mm away for the
/// others. The same seed gives the same section.
///
/// With oneFirstKindTemperature every first-kind side takes the lowest temperature drawn for a
/// side, so that no two of different temperatures meet (where they do the heat flow has no
/// limit); and where then no part of the section has a heat flow through it (every side that
/// holds a temperature in each part at one, no imposed flux), one side of a part that holds a
/// temperature gets an imposed flux, so that the section is never at one temperature
/// throughout, where a relative error of its zero heat flow means nothing.
GeneratedSection GenerateSection(TempField& ws, std::uint32_t seed, float finestCell,
                                 bool oneFirstKindTemperature = false);

/// One layer of a one-dimensional stack: Cells cells of Cell mm, conductivity Lambda.
struct Layer {
    int Cells = 1;
    float Cell = 1;
    float Lambda = 1;
};

/// The layers of seed: 1 to 6, each drawn as a band of GenerateSection is (cells log-uniform
/// from finestCell to 100 mm, at least 0.5 mm thick), conductivities log-uniform from 0.03 to
/// 230 W/(m*K).
std::vector<Layer> GenerateLayers(std::uint32_t seed, float finestCell);

/// The heat flows through the sides of the live rectangles that are not internal, worked out
/// from field t (laid out as TField1) over half a cell as the node equations couple each
/// boundary cell: first kind (Tb − T)·2λ/hn·ht, third kind (Tf − T)·(α·A/(α + A))·ht with
/// A = 2λ/hn, second kind q·ht (hn, ht the cell sizes normal to and along the side, m).
/// Each rectangle's cells are found by counting the mesh lines before its edges, without the
/// searches of the solver. In and Out are the sums of the positive and negative flows (W/m);
/// Rounding bounds what storing t in single precision can change in their sum.
struct BoundaryFlows {
    double In = 0, Out = 0;
    double Rounding = 0;
};
BoundaryFlows BoundaryHeatFlows(const TempField& ws, const float* t);

}  // namespace korvi::test
