#pragma once
// One banner view of one AdMob ad unit, standard or medium rectangle, driven by the ad mediator:
// when first enabled it asks for an ad and keeps it hidden; the mediator shows and hides it.
// Every request starts over with a new view.
#include <memory>
#include <string>

#include "ads/BannerGeometry.h"
#include "engine/core/Component.h"
#include "sdk/ads/BannerView.h"

namespace ads {

class AdMob_BannerHandler : public engine::Component {
  public:
    std::string bannerID;
    std::unique_ptr<sdk::ads::BannerView> bannerView;
    BannerSize m_bannerSize = BannerSize::Banner;
    BannerPosition m_bannerPosition = BannerPosition::Bottom;
    sdk::ads::AdPosition adPosition = sdk::ads::AdPosition::Bottom;
    sdk::ads::AdSize adSize = sdk::ads::AdSize::Banner();
    bool dontDestroyOnLoad = false;
    bool CalledFromShow = false;
    bool isLoaded = false;
    bool notLoadDuetoEcpm = false;
    std::string priorityStr;
    std::string BannerName;

    static void Describe(engine::TypeBuilder<AdMob_BannerHandler>& t);

    // Whether the handler has had its first enable, and with it its first request.
    bool HasStarted() const { return started_; }

    // Throws the old view away and asks for a new one, hidden.
    void RequestBanner();
    void bannerShow();
    void bannerHide();
    void DestroyBanner();

    void HandleAdLoaded();
    void HandleAdFailedToLoad(const std::string& message);
    void HandleAdOpened();
    void HandleAdClosed();

  protected:
    void OnEnable() override;

  private:
    bool started_ = false;
};

}  // namespace ads
