#pragma once
// A banner view of the mobile ads service for one ad unit, at a size and position. A view shows
// its ad once one has loaded, unless it has been hidden; Show and Hide switch it, Destroy takes
// it off the screen for good (its events stop).
#include <string>

#include "sdk/ads/AdEvent.h"
#include "sdk/ads/AdObject.h"
#include "sdk/ads/AdTypes.h"

namespace sdk::ads {

class BannerView final : public AdObject {
  public:
    BannerView(AdServices* services, std::string adUnitId, AdSize size, AdPosition position);
    ~BannerView();

    AdEvent<> OnAdLoaded;
    AdEvent<std::string> OnAdFailedToLoad;  // the error message
    AdEvent<> OnAdOpening;
    AdEvent<> OnAdClosed;
    AdEvent<> OnAdLeavingApplication;

    void LoadAd(const AdRequest& request);
    void Show();
    void Hide();
    void Destroy();

    bool IsOnScreen() const { return onScreen_; }
    float GetHeightInPixels() const;
    float GetWidthInPixels() const;

  private:
    void Receive(const AdSignal& signal) override;
    // On screen while an ad is there, the view is not hidden and not destroyed.
    void Present();

    AdSize size_;
    AdPosition position_;
    bool hidden_ = false;
    bool destroyed_ = false;
    bool onScreen_ = false;
};

}  // namespace sdk::ads
