#pragma once

#include <functional>
#include <vector>

namespace assetgen {

using Job = std::function<void()>;

// Runs the jobs on up to `threads` worker threads, each job taken by the next free worker in list
// order (put the slowest first). Waits for all of them; if any threw, rethrows the first failure
// in list order once the rest have finished, so a run's error message does not depend on timing.
void runParallel(const std::vector<Job>& jobs, unsigned threads);

}  // namespace assetgen
