#pragma once
// Shows an interstitial each time it is enabled, while the remote ads switch is on: AdMob's
// through the mediator, or else the second network's default placement when that is ready.
// An error on the way is written to the error log and nothing is shown.
#include "engine/core/Component.h"
#include "engine/core/Registry.h"

namespace ads {

class Adscaller_Varnik : public engine::Component {
  public:
    void AdmobInterstitail();
    void UnityInterstitail();

  protected:
    void OnEnable() override;
};

}  // namespace ads
