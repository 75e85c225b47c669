#pragma once
// An older all-in-one ad component for the AdMob network, without the mediator: one standard
// banner, one medium rectangle, one interstitial and the shared reward-based video. All its
// state is static: one set of ads per run, whatever the number of components. Each start-up of
// a component starts the service and asks for every format again. A reward goes to the garage
// or the level by the scene that is running ("Sceneno"), and only while that screen waits for
// one.
#include <memory>
#include <string>

#include "ads/BannerGeometry.h"
#include "engine/core/Component.h"
#include "engine/core/Registry.h"
#include "sdk/ads/BannerView.h"
#include "sdk/ads/InterstitialAd.h"
#include "sdk/ads/RewardBasedVideoAd.h"

namespace engine {
struct ProjectSettings;
}

namespace sdk::ads {
class AdServices;
}

namespace ads {

class AdMobAds : public engine::Component {
  public:
    inline static std::unique_ptr<sdk::ads::BannerView> bannerView;
    inline static std::unique_ptr<sdk::ads::BannerView> bannerView2;
    inline static std::unique_ptr<sdk::ads::InterstitialAd> interstitial;
    inline static std::shared_ptr<sdk::ads::RewardBasedVideoAd> rewardBasedVideo;
    // Empty ids take the configured ones at start-up.
    inline static std::string bannerID;
    inline static std::string bannerID1;
    inline static std::string interstitialID;
    inline static std::string appId;
    inline static std::string rewardedvideoID;
    inline static BannerSize bannerSize = BannerSize::Banner;
    inline static BannerPosition bannerPosition = BannerPosition::Bottom;
    inline static sdk::ads::AdSize adSize = sdk::ads::AdSize::Banner();
    inline static sdk::ads::AdPosition adPosition = sdk::ads::AdPosition::Bottom;

    // Scene bindings may call the show and hide operations and the requests.
    static void Describe(engine::TypeBuilder<AdMobAds>& t);

    // Each replaces the ad it requests (the previous one is destroyed).
    static void RequestBanner();
    static void RequestBannerMeduimRec();
    static void RequestInterstitial();
    static void RequestRewardedVideo();
    static sdk::ads::AdRequest createAdRequest() { return sdk::ads::AdRequest::Builder().Build(); }
    static bool IsInterstitialReady();
    static bool IsRewardVideoReady();
    // These do nothing before the first start-up.
    static void ShowBanner();
    static void HideBanner();
    static void DestroyBanner();
    static void ShowBannerMeduimRec();
    static void HideBannerMeduimRec();
    static void ShowInterstitial();
    static void ShowRewardedVideo();

    static void HandleRewardBasedVideoRewarded(engine::Engine& engine,
                                               const sdk::ads::Reward& reward);

  protected:
    void OnEnable() override;

  private:
    // The services of the latest start-up, while they last.
    static sdk::ads::AdServices* Services();
    static void TakeConfiguredIds(const engine::ProjectSettings& project);

    bool started_ = false;
    inline static engine::Engine* engine_ = nullptr;
    inline static std::weak_ptr<sdk::ads::AdRuntime> servicesAlive_;
    // The shared video object the handlers have been attached to.
    inline static std::weak_ptr<sdk::ads::RewardBasedVideoAd> attachedTo_;
};

}  // namespace ads
