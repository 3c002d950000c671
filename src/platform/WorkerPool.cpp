/*
 * Runs a loop's numbered pieces on the calling thread and waiting workers, one loop at a time.
 * ForEach publishes the piece function, then the ticket, then a new loop number that wakes the
 * workers. All of them claim pieces by advancing the ticket, and the caller returns once the
 * finished count reaches the total.
 */
#include "platform/WorkerPool.h"

#include <algorithm>
#include <chrono>

namespace korvi {
namespace {

// The ticket: the loop's number above kLoopShift, its piece count above kCountShift, the next
// piece below.
constexpr int kCountShift = 24;
constexpr int kLoopShift = 48;
constexpr std::uint64_t kField = (std::uint64_t{1} << kCountShift) - 1;

/// How long a worker looks for the next loop before it sleeps.
constexpr std::chrono::microseconds kLinger{300};

}  // namespace

WorkerPool& WorkerPool::Shared() {
    // One fewer than the hardware threads, as the caller works too; an unknown count (0) gives no
    // workers, and ForEach then runs inline.
    static WorkerPool pool(std::clamp(static_cast<int>(std::thread::hardware_concurrency()) - 1, 0, kMostThreads - 1));
    return pool;
}

WorkerPool::WorkerPool(int workers) {
    for (int k = 0; k < workers; ++k) workers_.emplace_back([this] { Work(); });
}

WorkerPool::~WorkerPool() {
    {
        std::lock_guard<std::mutex> lock(wake_);
        stopping_ = true;
    }
    woken_.notify_all();
    for (std::thread& t : workers_) t.join();
}

void WorkerPool::RunPieces() {
    std::uint64_t t = ticket_.load(std::memory_order_acquire);
    for (;;) {
        const std::uint64_t next = t & kField, count = (t >> kCountShift) & kField;
        if (next >= count) return;
        // The exchange compares the loop number too, so a ticket kept from the previous loop fails
        // here and is reloaded.
        if (!ticket_.compare_exchange_weak(t, t + 1, std::memory_order_acq_rel)) continue;
        (*piece_)(static_cast<int>(next));
        finished_.fetch_add(1, std::memory_order_release);
        t = ticket_.load(std::memory_order_acquire);
    }
}

void WorkerPool::Work() {
    std::uint32_t seen = 0;
    for (;;) {
        const auto since = std::chrono::steady_clock::now();
        while (loop_.load(std::memory_order_acquire) == seen && std::chrono::steady_clock::now() - since < kLinger) {
            std::this_thread::yield();
        }
        {
            std::unique_lock<std::mutex> lock(wake_);
            woken_.wait(lock, [&] { return stopping_ || loop_.load(std::memory_order_acquire) != seen; });
            if (stopping_) return;
            seen = loop_.load(std::memory_order_acquire);
        }
        RunPieces();
    }
}

void WorkerPool::ForEach(int count, const std::function<void(int)>& piece) {
    if (count <= 0) return;
    if (workers_.empty() || count == 1) {
        for (int k = 0; k < count; ++k) piece(k);
        return;
    }
    // Held until the last piece ends, so a piece must not start a shared loop on this pool.
    std::lock_guard<std::mutex> turn(turn_);
    piece_ = &piece;
    finished_.store(0, std::memory_order_relaxed);
    const std::uint32_t loop = loop_.load(std::memory_order_relaxed) + 1;
    // Released after piece_ and finished_ are set, so whoever acquires the ticket sees both; count
    // must fit in 24 bits.
    ticket_.store((std::uint64_t{loop} << kLoopShift) | (static_cast<std::uint64_t>(count) << kCountShift),
                  std::memory_order_release);
    {
        std::lock_guard<std::mutex> lock(wake_);
        // Changed under wake_ so that a worker between its check and its sleep cannot miss the
        // notification.
        loop_.store(loop, std::memory_order_release);
    }
    woken_.notify_all();
    RunPieces();
    while (finished_.load(std::memory_order_acquire) < count) std::this_thread::yield();
}

}  // namespace korvi
