#pragma once
// Starts the second ad network with the game's id when it wakes, and keeps the remote ads
// switch: `Ads` is the remote setting "Ads" (true when absent), as last read. Only the
// interstitials placed by Adscaller_Varnik obey it.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Registry.h"

namespace ads {

class AdsIds : public engine::Component {
  public:
    static constexpr const char* kRemoteSwitch = "Ads";

    inline static bool Ads = false;
    // The second network's game id; empty takes the configured one.
    std::string unityAdsId;

    static void Describe(engine::TypeBuilder<AdsIds>& t);

    // Reads the remote switch anew.
    static void isAdsOn(engine::Engine& engine);

  protected:
    void Awake() override;
};

}  // namespace ads
