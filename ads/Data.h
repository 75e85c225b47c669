#pragma once
// The reward router: a rewarded video watched to its end pays whatever the route in
// `watchvideo` of GlobalConstant names, found in the loaded scene: the doubled mission reward,
// the garage's coins or the reward store's packs. Its object lives for the whole run.
#include "engine/core/Component.h"
#include "engine/core/Registry.h"

namespace ads {

class Data : public engine::Component {
  public:
    // Grants once per call; a route whose screen is not in the loaded scene grants nothing.
    static void RewardedAdWatched(engine::Engine& engine);

  protected:
    void OnEnable() override;

  private:
    bool kept_ = false;
};

}  // namespace ads
