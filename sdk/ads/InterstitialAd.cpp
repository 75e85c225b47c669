/*
 * Loads and shows one interstitial through the shared ad object and routes its signals to the
 * public events.
 */
#include "sdk/ads/InterstitialAd.h"

namespace sdk::ads {

InterstitialAd::InterstitialAd(AdServices* services, std::string adUnitId)
    : AdObject(services, {AdNetwork::AdMob, AdFormat::Interstitial, std::move(adUnitId)}) {}

void InterstitialAd::LoadAd(const AdRequest&) {
    StartLoad();
}

void InterstitialAd::Show() {
    // Shown without a reward. The result is dropped, so a show with nothing loaded raises no
    // failure, unlike in RewardedAd.
    ShowFullScreen(false);
}

void InterstitialAd::Destroy() {
    loaded_ = false;
    Leave();
}

void InterstitialAd::Receive(const AdSignal& signal) {
    Dispatch(signal, {.loaded = &OnAdLoaded,
                      .failedToLoad = &OnAdFailedToLoad,
                      .opening = &OnAdOpening,
                      .closed = &OnAdClosed});
}

}  // namespace sdk::ads
