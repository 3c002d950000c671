/*
 * Checks that a pool's ForEach runs each index of a loop once and has finished them all when it
 * returns, with differing numbers of workers and with two threads asking at the same time.
 */
#include "platform/WorkerPool.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

namespace korvi {
namespace {

/// Runs loops of many sizes back to back and counts how often each piece ran.
void ExpectEveryPieceOnce(WorkerPool& pool, int loops) {
    for (int loop = 0; loop < loops; ++loop) {
        // Sizes cycle from 1 to 37, so loops both smaller and larger than the thread count follow
        // each other.
        const int count = 1 + loop % 37;
        std::vector<std::atomic<int>> runs(static_cast<std::size_t>(count));
        pool.ForEach(count, [&](int k) { runs[static_cast<std::size_t>(k)].fetch_add(1); });
        for (int k = 0; k < count; ++k) ASSERT_EQ(runs[static_cast<std::size_t>(k)].load(), 1) << loop << " " << k;
    }
}

TEST(WorkerPool, RunsEveryPieceOfEveryLoopExactlyOnceWithAnyNumberOfWorkers) {
    for (const int workers : {0, 1, 3}) {
        WorkerPool pool(workers);
        // Even with no workers the pool reports one thread, and its loops must still complete.
        EXPECT_EQ(pool.Threads(), workers + 1);
        ExpectEveryPieceOnce(pool, 2000);
    }
}

TEST(WorkerPool, LoopsAskedForFromTwoThreadsTakeTurns) {
    WorkerPool pool(3);
    std::thread other([&] { ExpectEveryPieceOnce(pool, 1000); });
    ExpectEveryPieceOnce(pool, 1000);
    other.join();
}

TEST(WorkerPool, TheSharedPoolKeepsToItsMostThreads) {
    EXPECT_GE(WorkerPool::Shared().Threads(), 1);
    EXPECT_LE(WorkerPool::Shared().Threads(), WorkerPool::kMostThreads);
}

}  // namespace
}  // namespace korvi
