/*
 * Keeps all ad formats in static state, with the component serving to start it: the first enable
 * stores the engine and a weak handle to the ad runtime, settles ids and geometry, then makes all
 * four requests. The requests read that stored state, so it has to be in place first. A banner or
 * interstitial request builds a new ad object and loads it, while the rewarded video is one shared
 * object that is loaded again. Closing an interstitial or rewarded video requests the next one.
 */
#include "ads/AdMobAds.h"

#include "ads/ConfiguredAdIds.h"
#include "ads/Data.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/ProfileStore.h"
#include "sdk/ads/AdServices.h"
#include "sdk/ads/MobileAds.h"
#include "shared/GlobalConstant.h"

namespace ads {
namespace {

constexpr int kMenuScene = 1;
constexpr int kLevelScene = 2;

void Say(const char* line) {
    engine::Log::Line(line);
}

}  // namespace

void AdMobAds::Describe(engine::TypeBuilder<AdMobAds>& t) {
    t.Operation("RequestBanner", &AdMobAds::RequestBanner);
    t.Operation("RequestBannerMeduimRec", &AdMobAds::RequestBannerMeduimRec);
    t.Operation("RequestInterstitial", &AdMobAds::RequestInterstitial);
    t.Operation("RequestRewardedVideo", &AdMobAds::RequestRewardedVideo);
    t.Operation("ShowBanner", &AdMobAds::ShowBanner);
    t.Operation("HideBanner", &AdMobAds::HideBanner);
    t.Operation("DestroyBanner", &AdMobAds::DestroyBanner);
    t.Operation("ShowBannerMeduimRec", &AdMobAds::ShowBannerMeduimRec);
    t.Operation("HideBannerMeduimRec", &AdMobAds::HideBannerMeduimRec);
    t.Operation("ShowInterstitial", &AdMobAds::ShowInterstitial);
    t.Operation("ShowRewardedVideo", &AdMobAds::ShowRewardedVideo);
}

sdk::ads::AdServices* AdMobAds::Services() {
    // The expiry test guards engine_ as well: before the first start-up, or once the runtime has
    // gone, the weak pointer is expired and engine_ is not touched. The requests then pass on a
    // null service.
    return servicesAlive_.expired() ? nullptr : engine_->GetSystem<sdk::ads::AdServices>();
}

void AdMobAds::TakeConfiguredIds(const engine::ProjectSettings& project) {
    const ConfiguredAdIds ids = ConfiguredAdIds::From(project);
    // Fills only gaps, and the ids are static: the first start-up gives an empty bannerID the
    // configured one, and a second component finds it filled and leaves it.
    auto take = [](std::string& id, const std::string& configured) {
        if (id.empty())
            id = configured;
    };
    take(appId, ids.appId);
    take(bannerID, ids.banner);
    take(bannerID1, ids.rectangleBanner);
    take(interstitialID, ids.interstitial);
    take(rewardedvideoID, ids.rewarded);
}

void AdMobAds::OnEnable() {
    // started_ is per component, unlike the ads: enabling the same component again changes
    // nothing.
    if (started_)
        return;
    started_ = true;
    auto& engine = GetEngine();
    auto* services = engine.GetSystem<sdk::ads::AdServices>();
    engine_ = &engine;
    // Held weakly so that the static state does not keep the runtime alive. With no service the
    // pointer is empty, and Services() answers null until another start-up finds one.
    servicesAlive_ = services ? services->Runtime() : std::weak_ptr<sdk::ads::AdRuntime>();
    TakeConfiguredIds(engine.Project());
    if (services) {
        services->Mobile().SetiOSAppPauseOnBackground(true);
        services->Mobile().Initialize(appId, nullptr);
    }
    engine.DontDestroyOnLoad(GetObject());
    // An enum value without a counterpart yields nothing, and adPosition keeps what it had; adSize
    // works the same way. Both must be settled before RequestBanner, which passes them to the
    // view's constructor.
    if (const auto position = ToAdPosition(bannerPosition))
        adPosition = *position;
    if (const auto size = ToAdSize(bannerSize))
        adSize = *size;
    rewardBasedVideo = sdk::ads::RewardBasedVideoAd::Instance(services);
    RequestBanner();
    RequestInterstitial();
    RequestRewardedVideo();
    RequestBannerMeduimRec();
}

// --- requests ---------------------------------------------------------------------------------

void AdMobAds::RequestBanner() {
    // A view replaced without being destroyed would stay on the screen out of reach.
    if (bannerView)
        bannerView->Destroy();
    bannerView = std::make_unique<sdk::ads::BannerView>(Services(), bannerID, adSize, adPosition);
    // Handlers are attached before LoadAd, so that no outcome of the load can come before there is
    // something to receive it.
    bannerView->OnAdLoaded.Add([] { Say("HandleAdLoaded event received."); });
    bannerView->OnAdFailedToLoad.Add([](const std::string& message) {
        engine::Log::Line("HandleFailedToReceiveAd event received with message: ", message);
    });
    bannerView->OnAdOpening.Add([] { Say("HandleAdOpened event received"); });
    bannerView->OnAdClosed.Add([] { Say("HandleAdClosed event received"); });
    bannerView->OnAdLeavingApplication.Add([] { Say("HandleAdLeftApplication event received"); });
    bannerView->LoadAd(createAdRequest());
}

void AdMobAds::RequestBannerMeduimRec() {
    if (bannerView2)
        bannerView2->Destroy();
    // Size and corner are fixed here, whatever bannerSize and bannerPosition hold, and no handlers
    // are attached, so this method logs no load results.
    bannerView2 = std::make_unique<sdk::ads::BannerView>(Services(), bannerID1,
                                                         sdk::ads::AdSize::MediumRectangle(),
                                                         sdk::ads::AdPosition::BottomLeft);
    bannerView2->LoadAd(createAdRequest());
}

void AdMobAds::RequestInterstitial() {
    if (interstitial)
        interstitial->Destroy();
    interstitial = std::make_unique<sdk::ads::InterstitialAd>(Services(), interstitialID);
    interstitial->OnAdLoaded.Add([] { Say("HandleInterstitialLoaded event received."); });
    interstitial->OnAdFailedToLoad.Add([](const std::string& message) {
        engine::Log::Line("HandleInterstitialFailedToLoad event received with message: ", message);
    });
    interstitial->OnAdOpening.Add([] { Say("HandleInterstitialOpened event received"); });
    interstitial->OnAdClosed.Add([] {
        // This destroys and replaces the ad whose closed event is running. The lambda captures
        // nothing, so the log line after it needs nothing from the old ad.
        RequestInterstitial();
        Say("HandleInterstitialClosed event received");
    });
    interstitial->OnAdLeavingApplication.Add(
        [] { Say("HandleInterstitialLeftApplication event received"); });
    interstitial->LoadAd(createAdRequest());
}

void AdMobAds::RequestRewardedVideo() {
    if (!rewardBasedVideo)
        return;
    // Once per shared object, so that every event is handled once however often this runs.
    if (attachedTo_.lock() != rewardBasedVideo) {
        attachedTo_ = rewardBasedVideo;
        auto& video = *rewardBasedVideo;
        engine::Engine* engine = engine_;
        video.OnAdLoaded.Add([] { Say("HandleRewardBasedVideoLoaded event received"); });
        video.OnAdFailedToLoad.Add([](const std::string& message) {
            engine::Log::Line("HandleRewardBasedVideoFailedToLoad event received with message: ",
                              message);
        });
        video.OnAdOpening.Add([] { Say("HandleRewardBasedVideoOpened event received"); });
        video.OnAdStarted.Add([] { Say("HandleRewardBasedVideoStarted event received"); });
        video.OnAdRewarded.Add([engine](const sdk::ads::Reward& reward) {
            HandleRewardBasedVideoRewarded(*engine, reward);
        });
        video.OnAdClosed.Add([] {
            // While the shared object is the same, its handlers stay attached, so this call skips
            // the attaching block and only loads again.
            RequestRewardedVideo();
            Say("HandleRewardBasedVideoClosed event received");
        });
        video.OnAdLeavingApplication.Add(
            [] { Say("HandleRewardBasedVideoLeftApplication event received"); });
    }
    // The ad unit is given with each load, not at creation as for the banners, so a changed
    // rewardedvideoID applies from the next call.
    rewardBasedVideo->LoadAd(createAdRequest(), rewardedvideoID);
}

bool AdMobAds::IsInterstitialReady() {
    if (interstitial && interstitial->IsLoaded())
        return true;
    // A negative answer is also a new request: the present ad, even one still loading, is
    // destroyed and replaced.
    RequestInterstitial();
    return false;
}

bool AdMobAds::IsRewardVideoReady() {
    if (rewardBasedVideo && rewardBasedVideo->IsLoaded())
        return true;
    RequestRewardedVideo();
    return false;
}

// --- shows ------------------------------------------------------------------------------------

void AdMobAds::ShowBanner() {
    if (bannerView)
        bannerView->Show();
}

void AdMobAds::HideBanner() {
    if (bannerView)
        bannerView->Hide();
}

void AdMobAds::DestroyBanner() {
    if (bannerView)
        bannerView->Destroy();
}

void AdMobAds::ShowBannerMeduimRec() {
    if (bannerView2)
        bannerView2->Show();
}

void AdMobAds::HideBannerMeduimRec() {
    if (bannerView2)
        bannerView2->Hide();
}

void AdMobAds::ShowInterstitial() {
    // Readiness is not tested and no load is asked for here; IsInterstitialReady does both.
    if (interstitial)
        interstitial->Show();
}

void AdMobAds::ShowRewardedVideo() {
    if (rewardBasedVideo)
        rewardBasedVideo->Show();
}

// --- the reward -------------------------------------------------------------------------------

void AdMobAds::HandleRewardBasedVideoRewarded(engine::Engine& engine,
                                              const sdk::ads::Reward& reward) {
    // Only the running scene's screen, and only while it waits for a video; paying clears
    // its mark.
    const int scene = engine.Profile().GetInt("Sceneno");
    // The route depends on the scene number alone: 1 takes the garage route, 2 the double-reward
    // route, and any other number pays nothing. The reward's amount and type go only into the log.
    if (scene == kMenuScene)
        Data::PayWhilePending(engine, shared::GlobalConstant::kGarageCoinsRoute);
    else if (scene == kLevelScene)
        Data::PayWhilePending(engine, shared::GlobalConstant::kDoubleRewardRoute);
    engine::Log::Line("HandleRewardBasedVideoRewarded event received for ", reward.amount, " ",
                      reward.type);
}

}  // namespace ads
