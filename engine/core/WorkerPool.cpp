/*
 * Runs jobs from one queue on the pool's threads, the queue and stop flag guarded by the mutex;
 * Push adds at the back and Work takes from the front.
 */
#include "engine/core/WorkerPool.h"

#include <algorithm>

namespace engine {

// hardware_concurrency may return 0 when the count is unknown; the clamp makes that one thread.
WorkerPool::WorkerPool(unsigned threads)
    : threadCount_(threads > 0 ? threads
                               : std::clamp(std::thread::hardware_concurrency(), 1u, 8u)) {}

WorkerPool::~WorkerPool() {
    {
        // Set under the lock, so a worker between testing the flag and sleeping cannot miss the
        // wake-up.
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    for (std::thread& t : threads_)
        t.join();
}

void WorkerPool::Push(std::function<void()> job) {
    {
        std::lock_guard lock(mutex_);
        jobs_.push_back(std::move(job));
    }
    std::call_once(started_, [this] {
        for (unsigned i = 0; i < threadCount_; ++i)
            threads_.emplace_back([this] { Work(); });
    });
    wake_.notify_one();
}

void WorkerPool::Work() {
    for (;;) {
        std::function<void()> job;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
            // Stopping still drains the queue: someone may be waiting on each job's future.
            if (jobs_.empty())
                return;
            job = std::move(jobs_.front());
            jobs_.pop_front();
        }
        // The lock is free here, so jobs can overlap.
        job();
    }
}

}  // namespace engine
