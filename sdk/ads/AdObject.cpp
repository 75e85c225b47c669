/*
 * Turns an ad object's calls into requests to the shared runtime, and the runtime's signals into
 * events. Loading, showing and leaving lock a weak reference to the runtime, so an object that has
 * none, or outlives it, does nothing. Signals handed to Dispatch pass Take first, which updates
 * the loaded state that ShowFullScreen spends.
 */
#include "sdk/ads/AdObject.h"

#include "sdk/ads/AdServices.h"

namespace sdk::ads {

AdObject::AdObject(AdServices* services, AdSlot slot) : slot_(std::move(slot)) {
    if (services)
        runtime_ = services->Runtime();
    if (auto runtime = Runtime())
        id_ = runtime->Attach(*this);
}

AdObject::~AdObject() {
    Leave();
}

void AdObject::Leave() {
    if (auto runtime = Runtime(); runtime && id_ != 0)
        runtime->Detach(id_);
    // 0 marks the object as detached, so the destructor's second Leave and later loads or shows do
    // nothing.
    id_ = 0;
}

void AdObject::StartLoad() {
    ++load_;
    if (auto runtime = Runtime(); runtime && id_ != 0)
        runtime->Load(id_, slot_, load_);
}

bool AdObject::Take(const AdSignal& signal) {
    if (signal.kind != AdSignal::Kind::Loaded && signal.kind != AdSignal::Kind::FailedToLoad)
        return true;
    // After two quick StartLoad calls on a new object load_ is 2, so the answer carrying 1 is
    // dropped here and raises nothing.
    if (signal.load != load_)
        return false;
    loaded_ = signal.kind == AdSignal::Kind::Loaded;
    return true;
}

void AdObject::Dispatch(const AdSignal& signal, const Events& events) {
    // loaded_ is set before the event is raised, so a loaded handler can show the ad at once.
    if (!Take(signal))
        return;
    const auto raise = [](auto* event, const auto&... args) {
        if (event)
            event->Raise(args...);
    };
    switch (signal.kind) {
        case AdSignal::Kind::Loaded:
            raise(events.loaded);
            break;
        case AdSignal::Kind::FailedToLoad:
            raise(events.failedToLoad, signal.message);
            break;
        case AdSignal::Kind::Opened:
            raise(events.opening);
            break;
        case AdSignal::Kind::Started:
            raise(events.started);
            break;
        case AdSignal::Kind::FailedToShow:
            raise(events.failedToShow, signal.message);
            break;
        case AdSignal::Kind::Rewarded:
            raise(events.rewarded, signal.reward);
            break;
        case AdSignal::Kind::Closed:
            raise(events.closed);
            break;
        case AdSignal::Kind::Initialized:
        case AdSignal::Kind::Updated:
            break;
    }
}

std::uint64_t AdObject::ShowFullScreen(bool rewarded) {
    auto runtime = Runtime();
    if (!loaded_ || !runtime || id_ == 0)
        return 0;
    // Cleared before showing: one arrived ad serves one showing, and the next needs another load.
    loaded_ = false;
    return runtime->Show(id_, slot_, rewarded);
}

}  // namespace sdk::ads
