#pragma once
// An interstitial of the mobile ads service for one ad unit: loaded once, shown full-screen once,
// closed by the player.
#include <string>

#include "sdk/ads/AdEvent.h"
#include "sdk/ads/AdObject.h"

namespace sdk::ads {

class InterstitialAd final : public AdObject {
  public:
    InterstitialAd(AdServices* services, std::string adUnitId);

    AdEvent<> OnAdLoaded;
    AdEvent<std::string> OnAdFailedToLoad;
    AdEvent<> OnAdOpening;
    AdEvent<> OnAdClosed;
    AdEvent<> OnAdLeavingApplication;

    void LoadAd(const AdRequest& request);
    // Shows a loaded ad; without one, nothing happens.
    void Show();
    // Its events stop; a show in progress still closes on the screen.
    void Destroy();

  private:
    void Receive(const AdSignal& signal) override;
};

}  // namespace sdk::ads
