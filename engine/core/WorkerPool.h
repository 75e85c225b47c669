#pragma once
// A few threads for work that may run beside the frame (decoding pictures while a scene is
// built), started with the first job. Jobs run in the order they were given; a pool that is
// destroyed finishes the jobs it holds first, so every future it handed out gets its value.
// Each engine has one (Engine::Workers).
#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <thread>
#include <type_traits>
#include <vector>

namespace engine {

class WorkerPool {
  public:
    // `threads` 0: one per core of the machine, at most eight.
    explicit WorkerPool(unsigned threads = 0);
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    template <class F>
    std::future<std::invoke_result_t<F>> Submit(F job) {
        using Result = std::invoke_result_t<F>;
        auto task = std::make_shared<std::packaged_task<Result()>>(std::move(job));
        std::future<Result> result = task->get_future();
        Push([task] { (*task)(); });
        return result;
    }

  private:
    void Push(std::function<void()> job);
    void Work();

    unsigned threadCount_;
    std::once_flag started_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> jobs_;
    bool stopping_ = false;
    std::vector<std::thread> threads_;
};

}  // namespace engine
