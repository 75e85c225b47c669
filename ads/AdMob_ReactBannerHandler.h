#pragma once
// A medium-rectangle banner of one AdMob ad unit at the top left, on its own (the mediator does
// not use it): asks for its ad when first enabled, hidden, and shows it on request.
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Registry.h"
#include "sdk/ads/BannerView.h"

namespace ads {

class AdMob_ReactBannerHandler : public engine::Component {
  public:
    std::string bannerID;
    std::unique_ptr<sdk::ads::BannerView> bannerView;
    bool dontDestroyOnLoad = false;
    bool isLoaded = false;
    // Between the view's opening and closed events.
    bool isOpened = false;

    static void Describe(engine::TypeBuilder<AdMob_ReactBannerHandler>& t);

    // A new view for `bannerID`; nothing but a log line when the id is empty.
    void requestBanner();
    // The same, then the view shown or hidden.
    void requestBanner(bool show);
    void bannerShow();
    void bannerHide();
    void DestroyBanner();

    void HandleOnAdLoaded();
    void HandleOnAdFailedToLoad(const std::string& message);
    void HandleOnAdOpened();
    void HandleOnAdClosed();

  protected:
    void OnEnable() override;

  private:
    bool started_ = false;
};

}  // namespace ads
