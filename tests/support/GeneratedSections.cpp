/*
 * Builds random sections from a seed for the solver tests, and sums the heat that a given field
 * sends through a section's boundary. Bands along x and y cross to form a grid of candidate
 * rectangles; some are left out, the rest get their sides, and each connected part is then given a
 * side that holds a temperature if it has none. One Draw feeds these steps in sequence, so a draw
 * added, removed or moved changes what a seed produces from there on. The finished rectangles
 * enter the workspace through AddRect, while the heat sum reads only the table, the mesh lines and
 * the field passed to it.
 */
#include "support/GeneratedSections.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <numeric>
#include <random>
#include <vector>

#include "model/BoundaryKind.h"
#include "platform/Format.h"
#include "support/SectionBuilder.h"

namespace korvi::test {
namespace {

constexpr int kMaxBands = 4;
constexpr float kMinBandWidth = 0.5f;  // mm: thinner rectangles meet the overlap probes of their neighbours
constexpr float kCoarsestCell = 100.0f;
constexpr float kLowestConductivity = 0.03f, kHighestConductivity = 230.0f;
constexpr double kCoordinateReach = 1e5;  // mm

/// Draws from std::mt19937, whose output the standard fixes, without the distributions, whose
/// output it leaves to each library: the same seed gives the same section everywhere.
class Draw {
public:
    explicit Draw(std::uint32_t seed) : engine_(seed) {}
    // The top 24 bits of one output, divided by 2^24, give a fraction from 0 up to but not
    // including 1.
    double Uniform(double lo, double hi) { return lo + (hi - lo) * static_cast<double>(engine_() >> 8) / 16777216.0; }
    // Each factor of ten within the range is equally likely, which suits sizes and conductivities
    // spanning several decades. Both bounds must be positive.
    double LogUniform(double lo, double hi) { return std::exp(Uniform(std::log(lo), std::log(hi))); }
    // Both ends can occur: Between(0, 4) takes the remainder by 5. hi must not be below lo.
    int Between(int lo, int hi) { return lo + static_cast<int>(engine_() % static_cast<std::uint32_t>(hi - lo + 1)); }
    bool Chance(double p) { return Uniform(0, 1) < p; }

private:
    std::mt19937 engine_;
};

/// The edges and cell counts of the bands across one direction, from `start`.
struct Bands {
    std::vector<float> edges;  // count + 1 edges, increasing
    std::vector<int> cells;
    int Count() const { return static_cast<int>(cells.size()); }
};

/// A band's cells: a size log-uniform from a little above the finest cell (so that rounding
/// the edges cannot take a cell below it) to 100 mm, enough of them for kMinBandWidth.
Layer DrawLayer(Draw& draw, float finestCell) {
    const double cell = draw.LogUniform(1.05 * finestCell, kCoarsestCell);
    // A cell of 0.12 mm needs 0.5 / 0.12 = 4.17, rounded up to 5 cells, for the least width; any
    // cell of 0.5 mm or more needs just one.
    const int least = static_cast<int>(std::ceil(kMinBandWidth / cell));
    // The conductivity of 1 is a filler: DrawBands ignores it and GenerateLayers overwrites it.
    return {least + draw.Between(0, 4), static_cast<float>(cell), 1.0f};
}

Bands DrawBands(Draw& draw, float finestCell) {
    Bands bands;
    const int count = draw.Between(1, kMaxBands);
    bands.edges.push_back(0.0f);
    for (int b = 0; b < count; ++b) {
        const Layer layer = DrawLayer(draw, finestCell);
        bands.cells.push_back(layer.Cells);
        // The sum is formed in double precision and rounded once, and the next band starts from
        // the rounded edge, so neighbouring bands share exactly the same coordinate.
        bands.edges.push_back(static_cast<float>(bands.edges.back() + layer.Cells * double{layer.Cell}));
    }
    return bands;
}

/// Moves the bands so that they start at `origin` (float arithmetic, as typed coordinates are).
void Shift(Bands& bands, float origin) {
    // Near 100000 mm adjacent floats are 0.0078 mm apart, so rounding both edges can narrow a band
    // by about that much. On the least width of 0.5 mm this is 1.6 %, within the 5 % margin
    // DrawLayer leaves above the finest cell.
    for (float& e : bands.edges) e = origin + e;
}

SideCondition DrawSide(Draw& draw, bool onOutline, bool imposedFlux) {
    // Third-kind sides are drawn only on the outline; a side facing a gap in the grid gets the
    // first or second kind. The range relies on the kinds being consecutive numbers.
    const int kind = onOutline ? draw.Between(FirstKind, ThirdKind) : draw.Between(FirstKind, SecondKind);
    const auto temperature = static_cast<float>(draw.Uniform(-20, 40));
    switch (kind) {
        case FirstKind: return FirstKindSide(temperature);
        // Without imposedFlux each second-kind side is adiabatic; with it, about half of them are.
        case SecondKind: return SecondKindSide(imposedFlux && draw.Chance(0.5) ? static_cast<float>(draw.Uniform(-40, 40)) : 0.0f);
        default: return ThirdKindSide(temperature, static_cast<float>(draw.Uniform(2, 30)));
    }
}

// For both kinds Value is a temperature, that of the surface or that of the air, and either one
// fixes the level of the field.
bool HoldsTemperature(const SideCondition& c) { return c.Kind == FirstKind || c.Kind == ThirdKind; }

// Finds the root of i's part and shortens the path on the way by pointing each visited entry at
// its grandparent. With 0 -> 1 -> 2 -> 3, a search from 0 sets parent[0] to 2 and returns 3.
int Find(std::vector<int>& parent, int i) {
    while (parent[static_cast<std::size_t>(i)] != i) i = parent[static_cast<std::size_t>(i)] = parent[static_cast<std::size_t>(parent[static_cast<std::size_t>(i)])];
    return i;
}

/// A part of the section has a heat flow through it when it has an imposed flux or two sides
/// that hold different temperatures (parts that touch only at a corner exchange no heat). When
/// no part has one, the longest side that is not its part's only side holding a temperature
/// gets a flux of 10 to 40 W/(m*m), into the section or out of it (on a short side the heat
/// through the section would be far below what its temperatures' rounding lets a solve tell).
template <typename RootOf>
void ImposeAFluxWhereNothingFlows(Draw& draw, const std::vector<bool>& present, std::vector<RectSpec>& specs,
                                  RootOf rootOf) {
    std::vector<int> holding(present.size(), 0);  // per part: its sides that hold a temperature
    std::vector<float> first(present.size(), 0);  // per part: the temperature of its first such side
    for (std::size_t c = 0; c < present.size(); ++c) {
        if (!present[c]) continue;
        const auto part = static_cast<std::size_t>(rootOf(static_cast<int>(c)));
        for (const SideCondition& side : specs[c].Sides) {
            // One flux or one pair of differing temperatures anywhere is enough, and the section
            // is then left as drawn.
            if (side.Kind == SecondKind && side.Value != 0) return;
            if (!HoldsTemperature(side)) continue;
            if (holding[part]++ == 0) first[part] = side.Value;
            if (side.Value != first[part]) return;
        }
    }
    SideCondition* longest = nullptr;
    float length = 0;
    for (std::size_t c = 0; c < present.size(); ++c) {
        if (!present[c]) continue;
        const auto part = static_cast<std::size_t>(rootOf(static_cast<int>(c)));
        RectSpec& r = specs[c];
        for (int k = 0; k < 4; ++k) {
            SideCondition& side = r.Sides[static_cast<std::size_t>(k)];
            // Replacing a part's only temperature side would leave it with fluxes alone, and its
            // field could then be shifted by any constant. With two or more such sides, one may
            // go.
            if (side.Kind == Internal || (HoldsTemperature(side) && holding[part] < 2)) continue;
            const float along = k == Left || k == Right ? r.Y2 - r.Y1 : r.X2 - r.X1;
            if (along > length) {
                longest = &side;
                length = along;
            }
        }
    }
    if (longest) *longest = SecondKindSide(static_cast<float>((draw.Chance(0.5) ? 1 : -1) * draw.Uniform(10, 40)));
}

}  // namespace

GeneratedSectionOptions GeneratedSectionOptionsFromEnvironment(std::uint32_t defaultSeed, int defaultCount) {
    GeneratedSectionOptions options{defaultSeed, defaultCount};
    if (const char* seed = std::getenv("KORVI_SECTION_SEED")) options.Seed = static_cast<std::uint32_t>(std::strtoul(seed, nullptr, 10));
    // Text that is not a number reads as 0, so a malformed count asks for no sections, as a
    // negative one does.
    if (const char* count = std::getenv("KORVI_SECTION_COUNT")) options.Count = std::max(0, std::atoi(count));
    return options;
}

std::string GeneratedSection::Summary() const {
    // The cell sizes shown are measured on the rounded edges, so the finest can differ from the
    // limit passed to GenerateSection.
    return Format("section seed %u: %d x %d cells, cells %g to %g mm%s", static_cast<unsigned>(Seed), Columns, Rows,
                  static_cast<double>(FinestCell), static_cast<double>(CoarsestCell),
                  ImposedFlux ? ", imposed flux" : "");
}

GeneratedSection GenerateSection(TempField& ws, std::uint32_t seed, float finestCell, bool oneFirstKindTemperature) {
    Draw draw(seed);
    Bands across = DrawBands(draw, finestCell);  // bands along x
    Bands up = DrawBands(draw, finestCell);      // bands along y, from the bottom
    if (draw.Chance(0.25)) {
        // Far from the origin, where single precision is at its coarsest.
        const double room = kCoordinateReach - std::max(across.edges.back(), up.edges.back()) - 1.0;
        // Keeps the far edge inside the coordinate reach as well: bands 800 mm wide leave room for
        // 99199, so the origin lies roughly 49600 to 99200 mm from zero, on either side.
        const auto far = [&] { return static_cast<float>((draw.Chance(0.5) ? 1 : -1) * std::floor(draw.Uniform(0.5, 1) * room)); };
        Shift(across, far());
        Shift(up, far());
    } else {
        Shift(across, static_cast<float>(std::floor(draw.Uniform(-500, 500))));
        Shift(up, static_cast<float>(std::floor(draw.Uniform(-500, 500))));
    }

    const bool imposedFlux = draw.Chance(0.3);  // the others keep the field within its boundary temperatures
    const int nx = across.Count(), ny = up.Count();
    const auto cell = [nx](int i, int j) { return static_cast<std::size_t>(j * nx + i); };
    std::vector<bool> present(static_cast<std::size_t>(nx * ny));
    for (std::size_t c = 0; c < present.size(); ++c) present[c] = draw.Chance(0.75);
    // Every band needs at least one rectangle, or its mesh lines would be missing and the Columns
    // and Rows summed over all bands would not match the mesh. The pass over the rows only adds
    // rectangles, so it cannot empty a column again.
    for (int i = 0; i < nx; ++i) {
        bool any = false;
        for (int j = 0; j < ny; ++j) any = any || present[cell(i, j)];
        if (!any) present[cell(i, draw.Between(0, ny - 1))] = true;
    }
    for (int j = 0; j < ny; ++j) {
        bool any = false;
        for (int i = 0; i < nx; ++i) any = any || present[cell(i, j)];
        if (!any) present[cell(draw.Between(0, nx - 1), j)] = true;
    }
    const auto has = [&](int i, int j) { return i >= 0 && i < nx && j >= 0 && j < ny && present[cell(i, j)]; };

    // Sides first, then one fixed temperature in every connected part.
    std::vector<RectSpec> specs(present.size());
    // A forest over the grid cells, each starting as its own root; cells left out are never joined
    // to another.
    std::vector<int> parent(present.size());
    std::iota(parent.begin(), parent.end(), 0);
    for (int j = 0; j < ny; ++j) {
        for (int i = 0; i < nx; ++i) {
            if (!has(i, j)) continue;
            RectSpec& s = specs[cell(i, j)];
            s = RectSpec{across.edges[static_cast<std::size_t>(i)], up.edges[static_cast<std::size_t>(j)],
                         across.edges[static_cast<std::size_t>(i + 1)], up.edges[static_cast<std::size_t>(j + 1)],
                         across.cells[static_cast<std::size_t>(i)], up.cells[static_cast<std::size_t>(j)],
                         static_cast<float>(draw.LogUniform(kLowestConductivity, kHighestConductivity)), {}};
            // Indexed by side number, so the order must stay left, bottom, right, top; j grows
            // upwards.
            const std::array<std::array<int, 2>, 4> step{{{-1, 0}, {0, -1}, {1, 0}, {0, 1}}};
            for (int side = 0; side < 4; ++side) {
                const int ni = i + step[static_cast<std::size_t>(side)][0], nj = j + step[static_cast<std::size_t>(side)][1];
                if (has(ni, nj)) {
                    s.Sides[static_cast<std::size_t>(side)] = InternalSide();
                    // Joins the two parts by hanging one root below the other. The neighbour
                    // repeats the join from its own side, which then merely sets a root to itself.
                    parent[static_cast<std::size_t>(Find(parent, static_cast<int>(cell(i, j))))] = Find(parent, static_cast<int>(cell(ni, nj)));
                } else {
                    // False for a gap inside the grid even when the gap opens to the outside, so
                    // notches get no third-kind sides.
                    const bool outline = ni < 0 || ni >= nx || nj < 0 || nj >= ny;
                    s.Sides[static_cast<std::size_t>(side)] = DrawSide(draw, outline, imposedFlux);
                }
            }
        }
    }
    // Only the entries of roots count, and they can be read only now, since roots still change
    // while parts are being joined.
    std::vector<bool> fixed(present.size());
    for (std::size_t c = 0; c < present.size(); ++c) {
        if (!present[c]) continue;
        for (const SideCondition& side : specs[c].Sides) {
            if (HoldsTemperature(side)) fixed[static_cast<std::size_t>(Find(parent, static_cast<int>(c)))] = true;
        }
    }
    for (std::size_t c = 0; c < present.size(); ++c) {
        const auto root = static_cast<std::size_t>(Find(parent, static_cast<int>(c)));
        if (!present[c] || fixed[root]) continue;
        for (SideCondition& side : specs[c].Sides) {
            // A rectangle enclosed by others has no side to offer; its part then stays unfixed
            // until the loop reaches a rectangle with an outer side. The side chosen loses what
            // was drawn for it, an imposed flux included.
            if (side.Kind == Internal) continue;
            side = FirstKindSide(static_cast<float>(draw.Uniform(-20, 40)));
            fixed[root] = true;
            break;
        }
    }

    if (oneFirstKindTemperature) {
        // The minimum includes third-kind air temperatures, so afterwards no air is colder than
        // the common first-kind temperature.
        float lowest = 1e30f;
        for (std::size_t c = 0; c < present.size(); ++c) {
            if (!present[c]) continue;
            for (const SideCondition& side : specs[c].Sides) {
                if (HoldsTemperature(side)) lowest = std::min(lowest, side.Value);
            }
        }
        for (std::size_t c = 0; c < present.size(); ++c) {
            for (SideCondition& side : specs[c].Sides) {
                if (present[c] && side.Kind == FirstKind) side.Value = lowest;
            }
        }
        // Levelling the first-kind sides can remove the last temperature difference in the
        // section, so this check has to come after it.
        ImposeAFluxWhereNothingFlows(draw, present, specs, [&](int c) { return Find(parent, c); });
    }

    GeneratedSection section;
    section.Seed = seed;
    // These extremes give way to real values, because every part holds at least one temperature by
    // now.
    section.LowestBoundaryTemp = 1e30f;
    section.HighestBoundaryTemp = -1e30f;
    section.FinestCell = 1e30f;
    section.Columns = std::accumulate(across.cells.begin(), across.cells.end(), 0);
    section.Rows = std::accumulate(up.cells.begin(), up.cells.end(), 0);
    for (std::size_t c = 0; c < present.size(); ++c) {
        if (!present[c]) continue;
        const RectSpec& s = specs[c];
        AddRect(ws, s);
        const float dx = (s.X2 - s.X1) / static_cast<float>(s.NX), dy = (s.Y2 - s.Y1) / static_cast<float>(s.NY);
        section.FinestCell = std::min({section.FinestCell, dx, dy});
        section.CoarsestCell = std::max({section.CoarsestCell, dx, dy});
        for (const SideCondition& side : s.Sides) {
            // Read from the finished sides rather than from the drawn imposedFlux, because a flux
            // may have been replaced or added since.
            if (side.Kind == SecondKind && side.Value != 0) section.ImposedFlux = true;
            if (!HoldsTemperature(side)) continue;
            section.LowestBoundaryTemp = std::min(section.LowestBoundaryTemp, side.Value);
            section.HighestBoundaryTemp = std::max(section.HighestBoundaryTemp, side.Value);
        }
    }
    return section;
}

std::vector<Layer> GenerateLayers(std::uint32_t seed, float finestCell) {
    Draw draw(seed);
    std::vector<Layer> layers(static_cast<std::size_t>(draw.Between(1, 6)));
    for (Layer& layer : layers) {
        layer = DrawLayer(draw, finestCell);
        layer.Lambda = static_cast<float>(draw.LogUniform(kLowestConductivity, kHighestConductivity));
    }
    return layers;
}

// Adds up the flow of each boundary cell per metre of depth, positive into the section. Out
// collects the negative flows, so In + Out is the imbalance of the field. t is stored column by
// column, with row 0 at the top.
BoundaryFlows BoundaryHeatFlows(const TempField& ws, const float* t) {
    BoundaryFlows flows;
    const Rect& table = ws.Rects;
    const auto xx = ws.XX.begin(), yy = ws.YY.begin();
    for (int k = 0; k < table.Count; ++k) {
        if (!table.IsLive(k)) continue;
        const RectItem& r = table.Item(k);
        // Mesh lines are cell centres, so those before an edge belong to the rectangles before it.
        const int c0 = static_cast<int>(std::count_if(xx, xx + ws.COLUMS, [&](float x) { return x < r.X1; }));
        const int r0 = static_cast<int>(std::count_if(yy, yy + ws.ROWS, [&](float y) { return y > r.Y2; }));
        const double dxm = (double{r.X2} - r.X1) / r.NX * 0.001, dym = (double{r.Y2} - r.Y1) / r.NY * 0.001;
        const double lambda = r.Conductivity;
        for (int side = 0; side < 4; ++side) {
            const int kind = r.Kind[side];
            if (kind == Internal) continue;
            const bool vertical = side == Left || side == Right;
            const double hn = vertical ? dxm : dym, ht = vertical ? dym : dxm;
            // Conductance over the half cell between node and surface, λ / (hn / 2): with λ 0.8
            // and cells of 25 mm it is 64 W/(m*m*K).
            const double a = 2 * lambda / hn;
            const int cells = vertical ? r.NY : r.NX;
            for (int m = 0; m < cells; ++m) {
                // A vertical side stays in its rectangle's first or last column while m walks down
                // the rows; a horizontal side does the reverse.
                const int col = side == Left ? c0 : side == Right ? c0 + r.NX - 1 : c0 + m;
                const int row = side == Top ? r0 : side == Bottom ? r0 + r.NY - 1 : r0 + m;
                const double tn = t[static_cast<std::size_t>(col * ws.ROWS + row)];
                double flow = 0, conductance = 0;
                switch (kind) {
                    case FirstKind: conductance = a * ht; flow = conductance * (r.Temp[side] - tn); break;
                    case ThirdKind:
                        // Surface film and half cell act in series: alpha 8 with a = 64 gives 8 *
                        // 64 / 72 = 7.1, less than either alone.
                        conductance = r.Alpha[side] * a / (r.Alpha[side] + a) * ht;
                        flow = conductance * (r.Temp[side] - tn);
                        break;
                    // The flow does not depend on the node temperature here, so conductance stays
                    // 0 and the side adds nothing to Rounding.
                    case SecondKind: flow = double{r.Flux[side]} * ht; break;
                    default: break;
                }
                (flow > 0 ? flows.In : flows.Out) += flow;
                // 2^-23 is the relative spacing of single precision, about 2.4e-6 K at 20 degrees;
                // times the conductance it is the flow that rounding the node temperature could
                // shift. Absolute values are summed, so these shares cannot cancel.
                flows.Rounding += conductance * std::fabs(tn) * 0x1p-23;
            }
        }
    }
    return flows;
}

}  // namespace korvi::test
