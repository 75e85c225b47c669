#pragma once
// Starts the mobile ads service when it wakes, and offers static show and hide calls that go to
// the ad mediator when there is one (and do nothing when there is none). Scene bindings reach
// the same calls through its operations. Its object lives for the whole run.
#include "engine/core/Component.h"
#include "engine/core/Registry.h"

namespace ads {

class AdMob_Varnik : public engine::Component {
  public:
    static void Describe(engine::TypeBuilder<AdMob_Varnik>& t);

    static void ShowBanner();
    static void HideBanner();
    // The mediator destroys nothing: the banner is hidden.
    static void DestroyBanner();
    static void ShowRectBanner();
    static void HideRectBanner();
    static void ShowInterstitial();
    // A reward earned this way goes by whatever route `watchvideo` holds.
    static void ShowRewardedAdmob();

  protected:
    void Awake() override;
};

}  // namespace ads
