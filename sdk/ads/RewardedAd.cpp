#include "sdk/ads/RewardedAd.h"

namespace sdk::ads {

RewardedAd::RewardedAd(AdServices* services, std::string adUnitId)
    : AdObject(services, {AdNetwork::AdMob, AdFormat::Rewarded, std::move(adUnitId)}) {}

void RewardedAd::LoadAd(const AdRequest&) {
    StartLoad();
}

void RewardedAd::Show() {
    if (ShowFullScreen(true))
        return;
    if (auto runtime = Runtime(); runtime && id_ != 0)
        runtime->FailShow(id_, slot_, "The ad is not ready to be shown.");
}

void RewardedAd::Receive(const AdSignal& signal) {
    Events events;
    events.loaded = &OnAdLoaded;
    events.failedToLoad = &OnAdFailedToLoad;
    events.opening = &OnAdOpening;
    events.failedToShow = &OnAdFailedToShow;
    events.rewarded = &OnUserEarnedReward;
    events.closed = &OnAdClosed;
    Dispatch(signal, events);
}

}  // namespace sdk::ads
