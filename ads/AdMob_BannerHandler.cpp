/*
 * Runs one banner view for its component, from the first enable through loading to showing and
 * hiding. OnEnable turns the size and position settings into SDK values, then RequestBanner builds
 * a view from them, ties its events to this object and leaves it hidden until bannerShow. The load
 * events set isLoaded, and each new request clears it.
 */
#include "ads/AdMob_BannerHandler.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "sdk/ads/AdServices.h"

namespace ads {

void AdMob_BannerHandler::Describe(engine::TypeBuilder<AdMob_BannerHandler>& t) {
    t.Field("bannerID", &AdMob_BannerHandler::bannerID);
    BannerSizeField(t, "m_bannerSize", &AdMob_BannerHandler::m_bannerSize);
    BannerPositionField(t, "m_bannerPosition", &AdMob_BannerHandler::m_bannerPosition);
    t.Field("dontDestroyOnLoad", &AdMob_BannerHandler::dontDestroyOnLoad);
    t.Field("priorityStr", &AdMob_BannerHandler::priorityStr);
    t.Field("BannerName", &AdMob_BannerHandler::BannerName);
    t.Operation("RequestBanner", &AdMob_BannerHandler::RequestBanner);
    t.Operation("bannerShow", &AdMob_BannerHandler::bannerShow);
    t.Operation("bannerHide", &AdMob_BannerHandler::bannerHide);
    t.Operation("DestroyBanner", &AdMob_BannerHandler::DestroyBanner);
}

void AdMob_BannerHandler::OnEnable() {
    if (started_)
        return;
    started_ = true;
    // Both conversions come before RequestBanner, which builds the view from adPosition and
    // adSize. A position without an SDK value silently keeps the old one, whereas a size is also
    // logged.
    if (const auto position = ToAdPosition(m_bannerPosition))
        adPosition = *position;
    if (const auto size = ToAdSize(m_bannerSize))
        adSize = *size;
    else
        engine::Log::Line(GetObject().Path(), ": no banner of this size; the view keeps ",
                          adSize.width, "x", adSize.height);
    RequestBanner();
    if (dontDestroyOnLoad)
        GetEngine().DontDestroyOnLoad(GetObject());
}

void AdMob_BannerHandler::RequestBanner() {
    // These flags describe the previous request, so they are cleared before the new view can
    // report anything.
    isLoaded = false;
    notLoadDuetoEcpm = false;
    if (bannerView)
        bannerView->Destroy();
    bannerView = std::make_unique<sdk::ads::BannerView>(
        GetEngine().GetSystem<sdk::ads::AdServices>(), bannerID, adSize, adPosition);
    // The handlers capture this component, which owns the view through bannerView.
    bannerView->OnAdLoaded.Add([this] { HandleAdLoaded(); });
    bannerView->OnAdFailedToLoad.Add([this](const std::string& m) { HandleAdFailedToLoad(m); });
    bannerView->OnAdOpening.Add([this] { HandleAdOpened(); });
    bannerView->OnAdClosed.Add([this] { HandleAdClosed(); });
    bannerView->LoadAd(sdk::ads::AdRequest::Builder().Build());
    // Hidden right after the load is asked for, so that a finished load does not put the banner on
    // screen before bannerShow.
    bannerView->Hide();
}

void AdMob_BannerHandler::bannerShow() {
    if (!bannerView)
        return;
    // Records that a show was asked for; bannerHide and RequestBanner do not clear it.
    CalledFromShow = true;
    bannerView->Show();
}

void AdMob_BannerHandler::bannerHide() {
    if (bannerView)
        bannerView->Hide();
}

void AdMob_BannerHandler::DestroyBanner() {
    if (bannerView)
        bannerView->Destroy();
}

void AdMob_BannerHandler::HandleAdLoaded() {
    engine::Log::Line("HandleAdLoaded event received.");
    // bannerView is assigned before LoadAd is called, so it already points to the new view even if
    // this event arrives during that call.
    engine::Log::Line("Ad Height: ", bannerView->GetHeightInPixels(),
                      ", width: ", bannerView->GetWidthInPixels());
    isLoaded = true;
}

void AdMob_BannerHandler::HandleAdFailedToLoad(const std::string&) {
    isLoaded = false;
}

void AdMob_BannerHandler::HandleAdOpened() {
    engine::Log::Line("HandleAdOpened event received");
}

void AdMob_BannerHandler::HandleAdClosed() {
    engine::Log::Line("HandleAdClosed event received");
}

}  // namespace ads
