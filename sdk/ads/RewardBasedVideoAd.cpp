/*
 * Serves rewarded videos through one object owned by the services, whose ad unit is chosen anew at
 * each load; signals, including the video's start, go to the public events.
 */
#include "sdk/ads/RewardBasedVideoAd.h"

#include "sdk/ads/AdServices.h"

namespace sdk::ads {

std::shared_ptr<RewardBasedVideoAd> RewardBasedVideoAd::Instance(AdServices* services) {
    return services ? services->RewardBasedVideo() : nullptr;
}

RewardBasedVideoAd::RewardBasedVideoAd(AdServices* services)
    : AdObject(services, {AdNetwork::AdMob, AdFormat::RewardBasedVideo, ""}) {}

void RewardBasedVideoAd::LoadAd(const AdRequest&, const std::string& adUnitId) {
    // Must precede StartLoad, so that the load is made for this unit and not the previous one.
    slot_.unit = adUnitId;
    StartLoad();
}

void RewardBasedVideoAd::Show() {
    // Shown with a reward; a refused show is not reported.
    ShowFullScreen(true);
}

void RewardBasedVideoAd::Receive(const AdSignal& signal) {
    Dispatch(signal, {.loaded = &OnAdLoaded,
                      .failedToLoad = &OnAdFailedToLoad,
                      .opening = &OnAdOpening,
                      .started = &OnAdStarted,
                      .rewarded = &OnAdRewarded,
                      .closed = &OnAdClosed});
}

}  // namespace sdk::ads
