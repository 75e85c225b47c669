#pragma once
// The ad mediator: the one entry point through which the game shows and hides AdMob ads. It owns
// four lists of handlers in order of preference (standard banner, rectangle banner,
// interstitial, rewarded video). At start-up it hands each handler its ad unit id and geometry
// and switches them on one after another; every show then walks a list, shows the first ready
// ad and asks those that are not ready to load again. A banner asked for while none was ready
// (the menu can open before the handlers have started) shows once one has loaded, unless it
// was hidden meanwhile. Its object lives for the whole run.
#include <string>
#include <vector>

#include "ads/BannerGeometry.h"
#include "engine/core/Component.h"
#include "engine/core/Registry.h"

namespace ads {

class AdMob_BannerHandler;
class AdMob_InterstitialHandler;
class AdMob_RewardedVideoHandler;

class AdsMediatorManagerKw : public engine::Component {
  public:
    // The mediator every caller uses: the first one to wake.
    inline static engine::Weak<AdsMediatorManagerKw> instance;

    BannerSize m_bannerSize = BannerSize::SmartBanner;
    BannerPosition m_bannerPosition = BannerPosition::Bottom;
    // Ad unit ids in order of preference; empty lists take the configured id of their format.
    std::vector<std::string> bannerAdUnitIds;
    std::vector<std::string> RectbannerAdUnitIds;
    std::vector<std::string> interstitalAdUnitIds;
    std::vector<std::string> rewardAdUnitIds;
    // One handler per id of the matching list, in the same order.
    std::vector<engine::Weak<AdMob_BannerHandler>> bannerHandlers;
    std::vector<engine::Weak<AdMob_BannerHandler>> RectbannerHandlers;
    std::vector<engine::Weak<AdMob_InterstitialHandler>> interHandlers;
    std::vector<engine::Weak<AdMob_RewardedVideoHandler>> rewardedHandlers;
    engine::Weak<AdMob_BannerHandler> currentBannerHandler;
    engine::Weak<AdMob_BannerHandler> currentRectBannerHandler;
    bool isSmartBannerShowing = false;
    bool isRectBannerShowing = false;

    static void Describe(engine::TypeBuilder<AdsMediatorManagerKw>& t);

    void showBanner();
    void hideBanner();
    void ShowRectBanner();
    void HideRectBanner();
    // True when an interstitial was shown.
    bool showInterstitial();
    // True when a rewarded video was shown.
    bool playRewardedVideo();

  protected:
    void Awake() override;
    void Update() override;

  private:
    using BannerList = std::vector<engine::Weak<AdMob_BannerHandler>>;

    void TakeConfiguredIds();
    static void ShowFirstLoaded(BannerList& handlers, engine::Weak<AdMob_BannerHandler>& current,
                                bool& showing);
    static void HideAll(BannerList& handlers, bool& showing);
    static bool AnyLoaded(const BannerList& handlers);

    bool bannerWanted_ = false;
    bool rectBannerWanted_ = false;

    engine::Routine initializeAds();
    engine::Routine initialize_RectbannerAds();
    engine::Routine initialize_bannerAds();
    engine::Routine initialize_interstitialAds();
    engine::Routine initialize_rewardAds();
};

}  // namespace ads
