#include "solver/SweepPlan.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <thread>

namespace korvi {
namespace {

/// How one pass walks the mesh: its lines run along the sides Before → After, and the
/// neighbours across a line lie over the sides Low and High.
struct PassSides {
    int Before, After, Low, High;
};
constexpr PassSides kRowPass{Left, Right, Bottom, Top};
constexpr PassSides kColumnPass{Top, Bottom, Left, Right};

/// Sweeps of fewer planned nodes (both passes counted) are planned by the sweeping thread
/// alone: below it starting the helpers costs more than their share of the planning saves.
constexpr std::size_t kLeastNodesForHelpers = 65536;
/// Batches of lines planned ahead of the sweep at most.
constexpr std::size_t kSlots = 16;
/// Helper threads that plan ahead of the sweep at most: planning a line takes about twice as
/// long as solving it, so with three planning beside it the sweeping thread rarely waits.
constexpr unsigned kMostHelpers = 3;

/// The helper threads to plan sweeps of nodes planned nodes with.
int HelpersFor(std::size_t nodes) {
    if (nodes < kLeastNodesForHelpers) return 0;
    const unsigned processors = std::thread::hardware_concurrency();
    return static_cast<int>(std::min(kMostHelpers, processors > 1 ? processors - 1 : 0));
}

}  // namespace

template <typename Scalar>
LinePlanner<Scalar>::LinePlanner(const NodeNetwork& network) : network_(network) {
    const auto longest = static_cast<std::size_t>(std::max(network.Columns(), network.Rows()));
    line_.resize(kTogether * longest);
    down_.resize(longest);
}

template <typename Scalar>
template <typename Line>
void LinePlanner<Scalar>::ForEachLine(bool columns, Line line) const {
    const int rows = network_.Rows();
    const int positions = columns ? network_.Columns() : rows;  // lines of the pass
    const int length = columns ? rows : network_.Columns();     // cells along each
    const int lineStride = columns ? rows : 1;
    const int stride = columns ? 1 : rows;
    for (int i = 0; i < positions; ++i) {
        int p = 0;
        while (p < length) {
            const int first = i * lineStride + p * stride;
            if (!network_.IsNode(first)) {
                ++p;
                continue;
            }
            int count = 0;
            for (; p < length && network_.IsNode(i * lineStride + p * stride); ++p) ++count;
            line(first, stride, count);
        }
    }
}

template <typename Scalar>
void LinePlanner<Scalar>::Describe(bool columns, const Run& line, BasicNodeEquation<Scalar>* equations,
                                  PlannedNode<Scalar>* out) const {
    const PassSides sides = columns ? kColumnPass : kRowPass;
    for (int m = 0; m < line.Count; ++m) {
        const int node = line.First + m * line.Stride;
        const auto conductance = [&](int side) { return Scalar(network_.Conductance(node, side)); };
        const auto coupling = [&](int side) { return network_.Couples(node, side) ? conductance(side) : Scalar(0); };
        // The diagonal summed across the line first, then along it, as the line matrices of
        // the plain sweeps sum it: in single precision the order shows on lines whose
        // couplings along are thousands of times those across.
        const Scalar diagonal =
            ((conductance(sides.High) + conductance(sides.Low)) + conductance(sides.Before)) + conductance(sides.After);
        equations[m] = {coupling(sides.Before), -diagonal, coupling(sides.After)};
        PlannedNode<Scalar>& n = out[m];
        n.Low = coupling(sides.Low);
        n.High = coupling(sides.High);
        n.LowNode = network_.Couples(node, sides.Low) ? network_.Across(node, sides.Low) : node;
        n.HighNode = network_.Couples(node, sides.High) ? network_.Across(node, sides.High) : node;
        n.Constant = Scalar(network_.Source(node));
    }
}

template <typename Scalar>
void LinePlanner<Scalar>::Plan(bool columns, int firstCell, int stride, int count, PlannedNode<Scalar>* out) {
    const Run line{firstCell, stride, count};
    PlanTogether(columns, &line, 1, &out);
}

template <typename Scalar>
void LinePlanner<Scalar>::PlanTogether(bool columns, const Run* lines, int n, PlannedNode<Scalar>* const* out) {
    const std::size_t room = line_.size() / kTogether;
    int longest = 0;
    for (int k = 0; k < n; ++k) {
        Describe(columns, lines[k], line_.data() + static_cast<std::size_t>(k) * room, out[k]);
        longest = std::max(longest, lines[k].Count);
    }
    // Elimination down each line: pivot p, upper coefficient divided by it u.
    Scalar upper[kTogether] = {};
    for (int m = 0; m < longest; ++m) {
        for (int k = 0; k < n; ++k) {
            const int count = lines[k].Count;
            if (m >= count) continue;
            const BasicNodeEquation<Scalar>& row = line_[static_cast<std::size_t>(k) * room + static_cast<std::size_t>(m)];
            const Scalar pivot = m == 0 ? row.Diagonal : row.Diagonal - row.Before * upper[k];
            const Scalar inverse = 1 / pivot;
            upper[k] = row.After * inverse;
            PlannedNode<Scalar>& node = out[k][m];
            node.Low = -node.Low * inverse;
            node.High = -node.High * inverse;
            node.Constant = -node.Constant * inverse;
            node.Previous = m == 0 ? 0 : -row.Before * inverse;
            node.Next = m == count - 1 ? 0 : -upper[k];
        }
    }
}

template <typename Scalar>
void LinePlanner<Scalar>::Solve(const PlannedNode<Scalar>* nodes, int firstCell, int stride, int count, Scalar* t) {
    Scalar* down = down_.data();
    Scalar y = 0;
    for (int m = 0; m < count; ++m) {
        const PlannedNode<Scalar>& n = nodes[m];
        y = n.Low * t[n.LowNode] + n.High * t[n.HighNode] + n.Constant + n.Previous * y;
        down[m] = y;
    }
    Scalar x = 0;
    for (int m = count - 1; m >= 0; --m) {
        x = down[m] + nodes[m].Next * x;
        t[firstCell + m * stride] = x;
    }
}

template <typename Scalar>
void BasicSweepPlan<Scalar>::Build(const NodeNetwork& network) {
    planner_ = std::make_unique<LinePlanner<Scalar>>(network);
    BuildPass(false, rows_);
    BuildPass(true, columns_);
}

template <typename Scalar>
void BasicSweepPlan<Scalar>::BuildPass(bool columns, Pass& pass) {
    pass.Lines.clear();
    pass.Nodes.clear();
    planner_->ForEachLine(columns, [&](int first, int stride, int count) {
        const auto entry = static_cast<std::int32_t>(pass.Nodes.size());
        pass.Nodes.resize(pass.Nodes.size() + static_cast<std::size_t>(count));
        planner_->Plan(columns, first, stride, count, pass.Nodes.data() + entry);
        pass.Lines.push_back({entry, count, first, stride});
    });
}

template <typename Scalar>
void BasicSweepPlan<Scalar>::Sweep(const Pass& pass, Scalar* t) {
    for (const Line& line : pass.Lines) {
        planner_->Solve(pass.Nodes.data() + line.FirstEntry, line.FirstNode, line.Stride, line.Count, t);
    }
}

template <typename Scalar>
BasicLineSweeps<Scalar>::BasicLineSweeps(const NodeNetwork& network)
    : network_(network),
      planner_(network),
      slots_(new PlannedNode<Scalar>[kSlots * Planner::kTogether * static_cast<std::size_t>(planner_.LongestLine())]) {}

template <typename Scalar>
std::size_t BasicLineSweeps<Scalar>::ListBatches() {
    lines_.clear();
    batches_.clear();
    std::size_t nodes = 0;
    for (const bool columns : {false, true}) {
        planner_.ForEachLine(columns, [&](int first, int stride, int count) {
            if (batches_.empty() || batches_.back().Columns != columns || batches_.back().Count == Planner::kTogether)
                batches_.push_back({lines_.size(), 0, columns});
            ++batches_.back().Count;
            lines_.push_back({first, stride, count});
            nodes += static_cast<std::size_t>(count);
        });
    }
    return nodes;
}

template <typename Scalar>
PlannedNode<Scalar>* BasicLineSweeps<Scalar>::Slot(std::size_t b, int k) {
    const std::size_t line = (b % kSlots) * Planner::kTogether + static_cast<std::size_t>(k);
    return slots_.get() + line * static_cast<std::size_t>(planner_.LongestLine());
}

template <typename Scalar>
void BasicLineSweeps<Scalar>::PlanBatch(Planner& planner, std::size_t b) {
    const Batch& batch = batches_[b];
    PlannedNode<Scalar>* out[Planner::kTogether];
    for (int k = 0; k < batch.Count; ++k) out[k] = Slot(b, k);
    planner.PlanTogether(batch.Columns, lines_.data() + batch.First, batch.Count, out);
}

template <typename Scalar>
void BasicLineSweeps<Scalar>::SolveBatch(std::size_t b, Scalar* t) {
    const Batch& batch = batches_[b];
    for (int k = 0; k < batch.Count; ++k) {
        const typename Planner::Run& line = lines_[batch.First + static_cast<std::size_t>(k)];
        planner_.Solve(Slot(b, k), line.First, line.Stride, line.Count, t);
    }
}

template <typename Scalar>
void BasicLineSweeps<Scalar>::SweepRowsThenColumns(Scalar* t) {
    const std::size_t nodes = ListBatches();
    const std::size_t batches = batches_.size();
    const int helperCount = HelpersFor(nodes);
    if (helperCount == 0) {
        for (std::size_t b = 0; b < batches; ++b) {
            PlanBatch(planner_, b);
            SolveBatch(b, t);
        }
        return;
    }
    // Batch b is planned by whichever thread takes it from next, once the batch kSlots before
    // it, whose slot it takes, is solved; the slot then holds b, planned.
    std::atomic<std::size_t> next{0};
    std::atomic<std::size_t> solved{0};
    constexpr std::size_t kNone = ~std::size_t{0};
    std::array<std::atomic<std::size_t>, kSlots> planned;
    for (auto& p : planned) p.store(kNone, std::memory_order_relaxed);
    const auto plan = [&](Planner& planner, std::size_t b) {
        PlanBatch(planner, b);
        planned[b % kSlots].store(b, std::memory_order_release);
    };
    std::vector<std::jthread> helpers;
    for (int h = 0; h < helperCount; ++h) {
        helpers.emplace_back([&] {
            Planner planner(network_);
            for (std::size_t b; (b = next.fetch_add(1)) < batches;) {
                while (b >= solved.load(std::memory_order_acquire) + kSlots) std::this_thread::yield();
                plan(planner, b);
            }
        });
    }
    for (std::size_t b = 0; b < batches; ++b) {
        // While b is not planned, plan the next batch not taken yet, if its slot is free.
        while (planned[b % kSlots].load(std::memory_order_acquire) != b) {
            std::size_t mine = next.load();
            if (mine < batches && mine < b + kSlots && next.compare_exchange_weak(mine, mine + 1)) {
                plan(planner_, mine);
            } else {
                std::this_thread::yield();
            }
        }
        SolveBatch(b, t);
        solved.store(b + 1, std::memory_order_release);
    }
}

template class LinePlanner<float>;
template class LinePlanner<double>;
template class BasicSweepPlan<float>;
template class BasicSweepPlan<double>;
template class BasicLineSweeps<float>;
template class BasicLineSweeps<double>;

}  // namespace korvi
