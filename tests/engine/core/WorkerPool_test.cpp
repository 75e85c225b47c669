/*
 * Holds a one-thread pool busy behind a promise while twenty more jobs are queued, then lets the
 * pool go out of scope and checks that each future got its result.
 */
#include "engine/core/WorkerPool.h"

#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <vector>

namespace {

TEST(WorkerPool, RunsEveryJobAndFinishesQueuedOnesWhenDestroyed) {
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    std::atomic<int> done{0};
    std::vector<std::future<int>> results;
    {
        engine::WorkerPool pool(1);
        // The only thread is held, so the rest stay queued until the pool goes.
        results.push_back(pool.Submit([released] {
            released.wait();
            return -1;
        }));
        for (int i = 0; i < 20; ++i)
            results.push_back(pool.Submit([i, &done] {
                ++done;
                return i;
            }));
        // Must come before the scope ends: the first job would otherwise wait forever and the
        // queued ones never run.
        release.set_value();
    }
    EXPECT_EQ(done, 20);
    EXPECT_EQ(results[0].get(), -1);
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(results[i + 1].get(), i);
}

}  // namespace
