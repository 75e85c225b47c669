#pragma once
// The thread the ad services work on, as a real ad SDK's network thread: work scheduled for a
// moment of the service clock runs there once the clock has reached it, in time order (work
// for the same moment in the order it was scheduled). The main thread moves the clock once a
// frame and waits until everything due by then has run, so a run on a virtual clock sees the
// same events in the same frames however the threads are timed.
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <queue>
#include <thread>
#include <vector>

namespace sdk::ads {

class AdNetworkThread {
  public:
    AdNetworkThread();
    ~AdNetworkThread();
    AdNetworkThread(const AdNetworkThread&) = delete;
    AdNetworkThread& operator=(const AdNetworkThread&) = delete;

    // From any thread. Work for a moment already passed runs at the next AdvanceTo. The work
    // runs on the service thread and is destroyed there: it must hold only what that thread may
    // touch.
    void Schedule(double at, std::function<void()> work);
    // Moves the clock to `now` and returns once all work due by then, including work that work
    // scheduled, has run. Main thread only.
    void AdvanceTo(double now);

  private:
    struct Item {
        double at;
        std::uint64_t order;
        std::function<void()> work;
    };
    struct Later {
        bool operator()(const Item& a, const Item& b) const {
            return a.at != b.at ? a.at > b.at : a.order > b.order;
        }
    };

    void Loop();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable reached_;
    std::priority_queue<Item, std::vector<Item>, Later> queue_;
    std::uint64_t nextOrder_ = 0;
    double target_ = 0.0;
    bool advancing_ = false;
    bool stop_ = false;
    std::thread thread_;
};

}  // namespace sdk::ads
