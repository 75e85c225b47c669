#pragma once
// An event of an ad object: the handlers attached to it run, in the order they were attached,
// each time the event is raised. Ad events are raised on the main thread only.
#include <functional>
#include <vector>

namespace sdk::ads {

template <class... Args>
class AdEvent {
  public:
    using Handler = std::function<void(const Args&...)>;

    void Add(Handler handler) { handlers_.push_back(std::move(handler)); }

    // On a copy of the list: a handler may destroy the ad object that raised the event.
    void Raise(const Args&... args) const {
        const std::vector<Handler> handlers = handlers_;
        for (const Handler& handler : handlers)
            handler(args...);
    }

  private:
    std::vector<Handler> handlers_;
};

}  // namespace sdk::ads
