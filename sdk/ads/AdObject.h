#pragma once
// What the ad objects of the ad services share: their place in the services, the load in
// flight and whether an ad has arrived. An ad object made without ad services takes every call,
// and no ad ever arrives for it. Main thread only.
#include <cstdint>
#include <memory>

#include "sdk/ads/AdEvent.h"
#include "sdk/ads/AdRuntime.h"

namespace sdk::ads {

class AdServices;

class AdObject : public AdTarget {
  public:
    AdObject(const AdObject&) = delete;
    AdObject& operator=(const AdObject&) = delete;

    // An ad has arrived and has not been shown yet.
    bool IsLoaded() const { return loaded_; }
    const AdSlot& Slot() const { return slot_; }

  protected:
    // The events of one kind of ad object; those it does not have are null.
    struct Events {
        AdEvent<>* loaded = nullptr;
        AdEvent<std::string>* failedToLoad = nullptr;
        AdEvent<>* opening = nullptr;
        AdEvent<>* started = nullptr;
        AdEvent<std::string>* failedToShow = nullptr;
        AdEvent<Reward>* rewarded = nullptr;
        AdEvent<>* closed = nullptr;
    };

    AdObject(AdServices* services, AdSlot slot);
    ~AdObject();

    // Asks for an ad; answers to earlier loads are ignored from now on.
    void StartLoad();
    // Whether `signal` answers the load in flight; an answer sets IsLoaded. Signals that are
    // not load answers always pass.
    bool Take(const AdSignal& signal);
    // Raises the event that `signal` stands for, when it is for this object's current load.
    // Raising may destroy this object: nothing of it is touched afterwards.
    void Dispatch(const AdSignal& signal, const Events& events);
    // Puts an arrived ad up over the game and returns its showing; 0, showing nothing, when
    // none has arrived.
    std::uint64_t ShowFullScreen(bool rewarded);
    // No event reaches this object any more.
    void Leave();
    std::shared_ptr<AdRuntime> Runtime() const { return runtime_.lock(); }

    AdSlot slot_;
    std::uint64_t id_ = 0;
    bool loaded_ = false;

  private:
    std::weak_ptr<AdRuntime> runtime_;
    std::uint64_t load_ = 0;
};

}  // namespace sdk::ads
