#include "sdk/ads/AdNetworkThread.h"

namespace sdk::ads {

AdNetworkThread::AdNetworkThread() : thread_([this] { Loop(); }) {}

AdNetworkThread::~AdNetworkThread() {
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
        if (!queue_.empty() && queue_.top().at <= target_) {
            // The queue's top is const; the work is moved out before the pop throws it away.
            std::function<void()> work = std::move(const_cast<Item&>(queue_.top()).work);
            queue_.pop();
            lock.unlock();
            work();
            work = nullptr;
            lock.lock();
            continue;
        }
        advancing_ = false;
        reached_.notify_all();
    }
}

}  // namespace sdk::ads
