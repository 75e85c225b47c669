/*
 * Starts the service through the runtime and holds the callers' callbacks until the Initialized
 * signal arrives.
 */
#include "sdk/ads/MobileAds.h"

#include "engine/core/Log.h"

namespace sdk::ads {

MobileAds::MobileAds(AdRuntime& runtime) : runtime_(runtime), id_(runtime.Attach(*this)) {}

MobileAds::~MobileAds() {
    runtime_.Detach(id_);
}

void MobileAds::Initialize(const std::string& appId, std::function<void()> done) {
    // The first non-empty id stays; later calls only add their callback.
    if (appId_.empty())
        appId_ = appId;
    if (done)
        waiting_.push_back(std::move(done));
    runtime_.Initialize(id_);
}

void MobileAds::Receive(const AdSignal& signal) {
    if (signal.kind != AdSignal::Kind::Initialized)
        return;
    if (!initialized_)
        engine::Log::Line("Mobile ads started for application ", appId_);
    initialized_ = true;
    // Moved out first, so a callback that calls Initialize again does not grow the list being
    // walked.
    auto waiting = std::move(waiting_);
    waiting_.clear();
    for (auto& done : waiting)
        done();
}

}  // namespace sdk::ads
