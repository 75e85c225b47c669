/*
 * Loads and shows a rewarded ad, and turns a refused show into a failure signal.
 */
#include "sdk/ads/RewardedAd.h"

namespace sdk::ads {

RewardedAd::RewardedAd(AdServices* services, std::string adUnitId)
    : AdObject(services, {AdNetwork::AdMob, AdFormat::Rewarded, std::move(adUnitId)}) {}

void RewardedAd::LoadAd(const AdRequest&) {
    StartLoad();
}

void RewardedAd::Show() {
    // Non-zero means the show is under way. Otherwise the failure goes through the runtime, so
    // that it comes back as a signal and is not raised inside this call.
    if (ShowFullScreen(true))
        return;
    if (auto runtime = Runtime(); runtime && id_ != 0)
        runtime->FailShow(id_, slot_, "The ad is not ready to be shown.");
}

void RewardedAd::Receive(const AdSignal& signal) {
    Dispatch(signal, {.loaded = &OnAdLoaded,
                      .failedToLoad = &OnAdFailedToLoad,
                      .opening = &OnAdOpening,
                      .failedToShow = &OnAdFailedToShow,
                      .rewarded = &OnUserEarnedReward,
                      .closed = &OnAdClosed});
}

}  // namespace sdk::ads
