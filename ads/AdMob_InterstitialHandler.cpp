#include "ads/AdMob_InterstitialHandler.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "sdk/ads/AdServices.h"

namespace ads {

void AdMob_InterstitialHandler::Describe(engine::TypeBuilder<AdMob_InterstitialHandler>& t) {
    t.Field("interstitialID", &AdMob_InterstitialHandler::interstitialID);
    t.Field("dontDestroyOnLoad", &AdMob_InterstitialHandler::dontDestroyOnLoad);
    t.Operation("requestInterstitial", &AdMob_InterstitialHandler::requestInterstitial);
    t.Operation("ShowInterstitial", &AdMob_InterstitialHandler::ShowInterstitial);
}

void AdMob_InterstitialHandler::OnEnable() {
    if (started_)
        return;
    started_ = true;
    requestInterstitial();
    if (dontDestroyOnLoad)
        GetEngine().DontDestroyOnLoad(GetObject());
}

void AdMob_InterstitialHandler::requestInterstitial() {
    if (interstitial)
        interstitial->Destroy();
    // The old ad goes here, also when this runs from its own closed event: the ad object does
    // nothing more once its handlers have run.
    interstitial = std::make_unique<sdk::ads::InterstitialAd>(
        GetEngine().GetSystem<sdk::ads::AdServices>(), interstitialID);
    interstitial->OnAdLoaded.Add([this] { HandleInterstitialLoaded(); });
    // A failed load is left for the mediator's next show to notice.
    interstitial->OnAdFailedToLoad.Add([](const std::string&) {});
    interstitial->OnAdOpening.Add([this] { HandleInterstitialOpened(); });
    interstitial->OnAdClosed.Add([this] { HandleInterstitialClosed(); });
    interstitial->LoadAd(sdk::ads::AdRequest::Builder().Build());
}

void AdMob_InterstitialHandler::ShowInterstitial() {
    if (IsInterstitialReady())
        interstitial->Show();
}

void AdMob_InterstitialHandler::HandleInterstitialLoaded() {
    engine::Log::Line("HandleInterstitialLoaded event received.");
}

void AdMob_InterstitialHandler::HandleInterstitialOpened() {
    engine::Log::Line("HandleInterstitialOpened event received");
}

void AdMob_InterstitialHandler::HandleInterstitialClosed() {
    requestInterstitial();
    engine::Log::Line("HandleInterstitialClosed event received");
}

}  // namespace ads
