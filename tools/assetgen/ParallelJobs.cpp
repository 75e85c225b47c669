/*
 * Runs a job list on threads that share one atomic counter, each claiming the next index until the
 * list runs out.
 */
#include "tools/assetgen/ParallelJobs.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <thread>

namespace assetgen {

void runParallel(const std::vector<Job>& jobs, unsigned threads) {
    if (jobs.empty()) {
        return;
    }
    std::vector<std::exception_ptr> failures(jobs.size());
    std::atomic<std::size_t> next{0};
    auto work = [&] {
        for (std::size_t i = next++; i < jobs.size(); i = next++) {
            try {
                jobs[i]();
            } catch (...) {
                // Each slot has a single writer, and the joins come before the reads, so no lock
                // is needed.
                failures[i] = std::current_exception();
            }
        }
    };
    std::vector<std::thread> workers;
    unsigned count = std::clamp<unsigned>(threads, 1, static_cast<unsigned>(jobs.size()));
    // Starts at 1 because the calling thread also works; a request for 0 threads still runs
    // everything.
    for (unsigned i = 1; i < count; ++i) {
        workers.emplace_back(work);
    }
    work();
    for (std::thread& worker : workers) {
        worker.join();
    }
    for (const std::exception_ptr& failure : failures) {
        if (failure) {
            std::rethrow_exception(failure);
        }
    }
}

}  // namespace assetgen
