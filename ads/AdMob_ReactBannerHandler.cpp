/*
 * Manages one medium-rectangle view whose size and corner are fixed in code. Enabling the
 * component for the first time requests an ad and hides it; after that, callers request, show,
 * hide or destroy the view directly. The view's events come back to this object, which tracks
 * loading in isLoaded and an opened ad in isOpened.
 */
#include "ads/AdMob_ReactBannerHandler.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "sdk/ads/AdServices.h"

namespace ads {

void AdMob_ReactBannerHandler::Describe(engine::TypeBuilder<AdMob_ReactBannerHandler>& t) {
    t.Field("bannerID", &AdMob_ReactBannerHandler::bannerID);
    t.Field("dontDestroyOnLoad", &AdMob_ReactBannerHandler::dontDestroyOnLoad);
    t.Operation("requestBanner", &AdMob_ReactBannerHandler::requestBanner);
    t.Operation("bannerShow", &AdMob_ReactBannerHandler::bannerShow);
    t.Operation("bannerHide", &AdMob_ReactBannerHandler::bannerHide);
    t.Operation("DestroyBanner", &AdMob_ReactBannerHandler::DestroyBanner);
}

void AdMob_ReactBannerHandler::OnEnable() {
    if (started_)
        return;
    started_ = true;
    // The overload with a flag is used so that the new view is hidden immediately after its
    // request.
    requestBanner(false);
    if (dontDestroyOnLoad)
        GetEngine().DontDestroyOnLoad(GetObject());
}

void AdMob_ReactBannerHandler::requestBanner() {
    // Tested before the old view is destroyed, so a call with an empty id leaves an existing view
    // as it was.
    if (bannerID.empty()) {
        engine::Log::Line("******************* issue: emptyBannerCall");
        return;
    }
    if (bannerView)
        bannerView->Destroy();
    bannerView = std::make_unique<sdk::ads::BannerView>(
        GetEngine().GetSystem<sdk::ads::AdServices>(), bannerID,
        sdk::ads::AdSize::MediumRectangle(), sdk::ads::AdPosition::TopLeft);
    bannerView->OnAdLoaded.Add([this] { HandleOnAdLoaded(); });
    bannerView->OnAdFailedToLoad.Add([this](const std::string& m) { HandleOnAdFailedToLoad(m); });
    bannerView->OnAdOpening.Add([this] { HandleOnAdOpened(); });
    bannerView->OnAdClosed.Add([this] { HandleOnAdClosed(); });
    bannerView->LoadAd(sdk::ads::AdRequest::Builder().Build());
}

void AdMob_ReactBannerHandler::requestBanner(bool show) {
    requestBanner();
    // Applied straight after the request without waiting for HandleOnAdLoaded. If the id was
    // empty, it acts on the view that was there before, or does nothing when there is none.
    if (show)
        bannerShow();
    else
        bannerHide();
}

void AdMob_ReactBannerHandler::bannerShow() {
    if (bannerView)
        bannerView->Show();
}

void AdMob_ReactBannerHandler::bannerHide() {
    if (bannerView)
        bannerView->Hide();
}

void AdMob_ReactBannerHandler::DestroyBanner() {
    if (bannerView)
        bannerView->Destroy();
}

void AdMob_ReactBannerHandler::HandleOnAdLoaded() {
    isLoaded = true;
    engine::Log::Line("HandleAdLoaded event received.");
    // The dimensions can be read here because requestBanner stores the view in bannerView before
    // it starts the load.
    engine::Log::Line("Ad Height: ", bannerView->GetHeightInPixels(),
                      ", width: ", bannerView->GetWidthInPixels());
}

void AdMob_ReactBannerHandler::HandleOnAdFailedToLoad(const std::string&) {
    isLoaded = false;
}

void AdMob_ReactBannerHandler::HandleOnAdOpened() {
    isOpened = true;
    engine::Log::Line("HandleAdOpened event received");
}

void AdMob_ReactBannerHandler::HandleOnAdClosed() {
    isOpened = false;
    engine::Log::Line("HandleAdClosed event received");
}

}  // namespace ads
