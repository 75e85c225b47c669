#include "sdk/ads/RewardBasedVideoAd.h"

#include "sdk/ads/AdServices.h"

namespace sdk::ads {

std::shared_ptr<RewardBasedVideoAd> RewardBasedVideoAd::Instance(AdServices* services) {
    return services ? services->RewardBasedVideo() : nullptr;
}

RewardBasedVideoAd::RewardBasedVideoAd(AdServices* services)
    : AdObject(services, {AdNetwork::AdMob, AdFormat::RewardBasedVideo, ""}) {}

void RewardBasedVideoAd::LoadAd(const AdRequest&, const std::string& adUnitId) {
    slot_.unit = adUnitId;
    StartLoad();
}

void RewardBasedVideoAd::Show() {
    ShowFullScreen(true);
}

void RewardBasedVideoAd::Receive(const AdSignal& signal) {
    Events events;
    events.loaded = &OnAdLoaded;
    events.failedToLoad = &OnAdFailedToLoad;
    events.opening = &OnAdOpening;
    events.started = &OnAdStarted;
    events.rewarded = &OnAdRewarded;
    events.closed = &OnAdClosed;
    Dispatch(signal, events);
}

}  // namespace sdk::ads
