#include "solver/TensorMultigrid.h"

#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <numeric>
#include <random>
#include <vector>

namespace korvi {
namespace {

/// A seeded five-point conduction operator of blocks of materials, as sections are built:
/// each block of blockLines × blockLength nodes (lines × positions) has a conductivity from
/// 0.03 to 230 (log-uniform) and the conductance between two nodes is the harmonic mean of
/// theirs; a surface term on a random tenth of the nodes makes it positive definite.
GridOperator RandomOperator(int lines, int length, unsigned seed, int blockLines = 6, int blockLength = 6) {
    std::mt19937 random(seed);
    std::uniform_real_distribution<double> exponent(std::log10(0.03), std::log10(230.0)), unit(0, 1);
    const int blocksAcross = (lines + blockLines - 1) / blockLines, blocksAlong = (length + blockLength - 1) / blockLength;
    std::vector<double> blocks(static_cast<std::size_t>(blocksAcross * blocksAlong));
    for (double& k : blocks) k = std::pow(10.0, exponent(random));
    const auto conductivity = [&](int l, int p) {
        return blocks[static_cast<std::size_t>((l / blockLines) * blocksAlong + p / blockLength)];
    };
    const auto between = [](double k1, double k2) { return 2 * k1 * k2 / (k1 + k2); };
    GridOperator a;
    a.Lines = lines;
    a.Length = length;
    const auto nodes = static_cast<std::size_t>(a.Nodes());
    a.Centre.assign(nodes, 0);
    a.Along.assign(nodes, 0);
    a.Across.assign(nodes, 0);
    for (int l = 0; l < lines; ++l) {
        for (int p = 0; p < length; ++p) {
            const auto i = static_cast<std::size_t>(l * length + p);
            if (p + 1 < length) {
                const double g = between(conductivity(l, p), conductivity(l, p + 1));
                a.Along[i] = -g;
                a.Centre[i] += g;
                a.Centre[i + 1] += g;
            }
            if (l + 1 < lines) {
                const double g = between(conductivity(l, p), conductivity(l + 1, p));
                a.Across[i] = -g;
                a.Centre[i] += g;
                a.Centre[i + static_cast<std::size_t>(length)] += g;
            }
            if (unit(random) < 0.1 || i == 0) a.Centre[i] += conductivity(l, p);
        }
    }
    return a;
}

std::vector<double> RandomVector(std::size_t n, unsigned seed) {
    std::mt19937 random(seed);
    std::uniform_real_distribution<double> value(-1, 1);
    std::vector<double> v(n);
    for (double& x : v) x = value(random);
    return v;
}

double Dot(const std::vector<double>& a, const std::vector<double>& b) {
    return std::inner_product(a.begin(), a.end(), b.begin(), 0.0);
}

/// y = A·x straight from the definition of a GridOperator.
std::vector<double> Product(const GridOperator& a, const std::vector<double>& x) {
    std::vector<double> y(x.size(), 0.0);
    const auto n = static_cast<std::size_t>(a.Length);
    for (std::size_t i = 0; i < x.size(); ++i) {
        y[i] += a.Centre[i] * x[i];
        if (a.Along[i] != 0) {
            y[i] += a.Along[i] * x[i + 1];
            y[i + 1] += a.Along[i] * x[i];
        }
        if (a.Across[i] != 0) {
            y[i] += a.Across[i] * x[i + n];
            y[i + n] += a.Across[i] * x[i];
        }
    }
    return y;
}

/// The error left after cycles of the multigrid as a stationary iteration x += M⁻¹·(b − A·x),
/// relative to the first residual.
double ResidualAfterCycles(const GridOperator& a, LineInterpolation interpolation, int cycles) {
    TensorMultigrid multigrid{GridOperator(a), interpolation};
    const std::vector<double> b = RandomVector(static_cast<std::size_t>(a.Nodes()), 8);
    std::vector<double> x(b.size(), 0.0), r = b, z;
    for (int cycle = 0; cycle < cycles; ++cycle) {
        multigrid.Apply(r, z);
        for (std::size_t i = 0; i < x.size(); ++i) x[i] += z[i];
        const std::vector<double> ax = Product(a, x);
        for (std::size_t i = 0; i < x.size(); ++i) r[i] = b[i] - ax[i];
    }
    return std::sqrt(Dot(r, r) / Dot(b, b));
}

struct GridSize {
    int lines, length;
    LineInterpolation interpolation;
};

class TensorMultigridOn : public ::testing::TestWithParam<GridSize> {};

TEST_P(TensorMultigridOn, MultipliesAsTheOperatorAndPreconditionsSymmetricallyAndPositively) {
    const auto [lines, length, interpolation] = GetParam();
    for (unsigned seed = 1; seed <= 5; ++seed) {
        const GridOperator a = RandomOperator(lines, length, seed);
        TensorMultigrid multigrid{GridOperator(a), interpolation};
        const auto nodes = static_cast<std::size_t>(a.Nodes());
        const std::vector<double> r = RandomVector(nodes, 100 + seed), s = RandomVector(nodes, 200 + seed);

        std::vector<double> y;
        multigrid.Multiply(r, y);
        const std::vector<double> expected = Product(a, r);
        for (std::size_t i = 0; i < nodes; ++i) ASSERT_NEAR(y[i], expected[i], 1e-12 * (1 + std::fabs(expected[i]))) << i;

        // Conjugate gradients need a symmetric positive definite preconditioner.
        std::vector<double> mr, ms;
        multigrid.Apply(r, mr);
        multigrid.Apply(s, ms);
        const double scale = std::sqrt(Dot(mr, mr) * Dot(s, s));
        EXPECT_NEAR(Dot(mr, s), Dot(r, ms), 1e-10 * scale) << "seed " << seed;
        EXPECT_GT(Dot(r, mr), 0) << "seed " << seed;

        // A single line is solved exactly.
        if (lines == 1) {
            const std::vector<double> back = Product(a, mr);
            for (std::size_t i = 0; i < nodes; ++i) EXPECT_NEAR(back[i], r[i], 1e-9) << i;
        }
    }
}

std::vector<GridSize> Grids() {
    std::vector<GridSize> grids;
    for (const LineInterpolation interpolation : {LineInterpolation::Collapsed, LineInterpolation::ThroughLine}) {
        for (const auto& [lines, length] : {std::pair{1, 1}, {1, 17}, {2, 5}, {7, 1}, {9, 13}, {16, 4}, {33, 21}}) {
            grids.push_back({lines, length, interpolation});
        }
    }
    return grids;
}

INSTANTIATE_TEST_SUITE_P(Grids, TensorMultigridOn, ::testing::ValuesIn(Grids()), [](const auto& info) {
    return std::to_string(info.param.lines) + "x" + std::to_string(info.param.length) +
           (info.param.interpolation == LineInterpolation::Collapsed ? "Collapsed" : "ThroughLine");
});

TEST(TensorMultigrid, CutsTheErrorOfAConductionOperatorByAFactorPerCycle) {
    // As a stationary iteration the cycle converges on its own, at well under a factor of 2
    // per cycle on blocks of contrasting materials (measured: about 0.45), whichever way it
    // interpolates.
    const GridOperator a = RandomOperator(40, 30, 7);
    for (const LineInterpolation interpolation : {LineInterpolation::Collapsed, LineInterpolation::ThroughLine}) {
        EXPECT_LT(ResidualAfterCycles(a, interpolation, 20), 1e-6);
    }
}

TEST(TensorMultigrid, InterpolatingThroughTheLineFollowsStripsOfMetalAlongIt) {
    // Materials in strips one line thick and 24 positions long, as sheet metal runs through
    // insulation: a strip tied to the line below at one end and to the line above at the other
    // moves as one. Measured after ten cycles: 4e-9 through the line, 1e-3 node by node.
    const GridOperator a = RandomOperator(64, 96, 11, 1, 24);
    EXPECT_LT(ResidualAfterCycles(a, LineInterpolation::ThroughLine, 10), 1e-7);
}

TEST(TensorMultigrid, GivesTheSameBitsOnAnyNumberOfThreads) {
    // Large enough that every loop over the finest levels runs in pieces on the workers.
    const GridOperator a = RandomOperator(420, 360, 5);
    const std::vector<double> r = RandomVector(static_cast<std::size_t>(a.Nodes()), 6);
    std::vector<std::vector<double>> applied, multiplied;
    for (const int workers : {0, 1, 3}) {
        WorkerPool pool(workers);
        TensorMultigrid multigrid{GridOperator(a), LineInterpolation::ThroughLine, &pool};
        std::vector<double> z, y;
        multigrid.Apply(r, z);
        multigrid.Apply(z, z);  // a second cycle on the first one's output, from the same state
        multigrid.Multiply(z, y);
        applied.push_back(z);
        multiplied.push_back(y);
    }
    for (std::size_t k = 1; k < applied.size(); ++k) {
        EXPECT_EQ(applied[k], applied[0]) << k;
        EXPECT_EQ(multiplied[k], multiplied[0]) << k;
    }
}

}  // namespace
}  // namespace korvi
