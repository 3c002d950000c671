#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace korvi {

/// A few threads, made once for the process, that share the pieces of one loop at a time with
/// the thread that runs the loop: for loops over arrays so large that running them on several
/// cores pays for waking the threads (some microseconds a loop). Which thread runs a piece is
/// not fixed, so a piece must compute what it does whoever runs it: then the results do not
/// depend on the number of threads. Between loops the workers wait a fraction of a millisecond
/// for the next one before they sleep, since loops of a solve follow each other closely.
class WorkerPool {
public:
    /// The process's pool: up to kMostThreads threads with the caller, fewer where the system
    /// has fewer hardware threads. The machine is shared, so it never takes them all.
    static WorkerPool& Shared();
    static constexpr int kMostThreads = 4;

    explicit WorkerPool(int workers);
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    /// The threads that run pieces, the caller's included.
    int Threads() const { return static_cast<int>(workers_.size()) + 1; }

    /// Runs piece(k) for every k in 0 .. count − 1 on the workers and this thread; returns when
    /// every piece has run. Loops asked for from several threads take turns; a piece must not
    /// run a loop of its own.
    void ForEach(int count, const std::function<void(int)>& piece);

private:
    void Work();
    void RunPieces();

    std::mutex turn_;  // one loop at a time
    std::mutex wake_;
    std::condition_variable woken_;
    std::atomic<std::uint32_t> loop_{0};  // which loop the workers are asked to join
    /// The loop's number, its piece count and the next piece to take, in one word, so that a
    /// thread only ever takes a piece of the loop that is running.
    std::atomic<std::uint64_t> ticket_{0};
    std::atomic<int> finished_{0};
    const std::function<void(int)>* piece_ = nullptr;
    bool stopping_ = false;
    std::vector<std::thread> workers_;
};

}  // namespace korvi
