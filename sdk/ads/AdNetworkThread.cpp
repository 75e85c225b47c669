#include "sdk/ads/AdNetworkThread.h"

#include "engine/core/Threads.h"

namespace sdk::ads {

AdNetworkThread::AdNetworkThread() {
    if constexpr (engine::kCanStartThreads)
        thread_ = std::thread([this] { Loop(); });
}

AdNetworkThread::~AdNetworkThread() {
    if (!thread_.joinable())
        return;
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    wake_.notify_all();
    thread_.join();
}

void AdNetworkThread::Schedule(double at, std::function<void()> work) {
    std::lock_guard lock(mutex_);
    queue_.push({at, nextOrder_++, std::move(work)});
}

void AdNetworkThread::AdvanceTo(double now) {
    std::unique_lock lock(mutex_);
    if (now > target_)
        target_ = now;
    // Most frames have nothing due: the thread is not woken for them.
    if (queue_.empty() || queue_.top().at > target_)
        return;
    // Where no thread can be started the caller, who would only wait, does the work itself.
    if (!thread_.joinable()) {
        RunDue(lock);
        return;
    }
    advancing_ = true;
    wake_.notify_all();
    reached_.wait(lock, [this] { return !advancing_; });
}

void AdNetworkThread::Loop() {
    std::unique_lock lock(mutex_);
    while (true) {
        wake_.wait(lock, [this] { return stop_ || advancing_; });
        if (stop_)
            return;
        RunDue(lock);
        advancing_ = false;
        reached_.notify_all();
    }
}

void AdNetworkThread::RunDue(std::unique_lock<std::mutex>& lock) {
    while (!queue_.empty() && queue_.top().at <= target_) {
        // The queue's top is const; the work is moved out before the pop throws it away.
        std::function<void()> work = std::move(const_cast<Item&>(queue_.top()).work);
        queue_.pop();
        lock.unlock();
        work();
        work = nullptr;
        lock.lock();
    }
}

}  // namespace sdk::ads
