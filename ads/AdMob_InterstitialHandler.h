#pragma once
// One interstitial of one AdMob ad unit, driven by the ad mediator: loads when first enabled,
// and after each close throws the closed ad away and loads the next.
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Registry.h"
#include "sdk/ads/InterstitialAd.h"

namespace ads {

class AdMob_InterstitialHandler : public engine::Component {
  public:
    std::string interstitialID;
    std::unique_ptr<sdk::ads::InterstitialAd> interstitial;
    bool dontDestroyOnLoad = false;

    static void Describe(engine::TypeBuilder<AdMob_InterstitialHandler>& t);

    // Whether the handler has had its first enable, and with it its first request.
    bool HasStarted() const { return started_; }

    void requestInterstitial();
    bool IsInterstitialReady() const { return interstitial && interstitial->IsLoaded(); }
    // Shows the ad when one has loaded.
    void ShowInterstitial();

    void HandleInterstitialLoaded();
    void HandleInterstitialOpened();
    void HandleInterstitialClosed();

  protected:
    void OnEnable() override;

  private:
    bool started_ = false;
};

}  // namespace ads
