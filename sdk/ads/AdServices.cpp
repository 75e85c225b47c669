/*
 * Builds the ad services of a run around one shared runtime and, at the start of a frame, passes
 * that runtime the real time and the game time.
 */
#include "sdk/ads/AdServices.h"

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "sdk/ads/MobileAds.h"
#include "sdk/ads/RemoteSettings.h"
#include "sdk/ads/RewardBasedVideoAd.h"
#include "sdk/ads/SecondNetwork.h"

namespace sdk::ads {

AdServices::AdServices(std::unique_ptr<AdServer> server, AdPresenter* presenter)
    : runtime_(std::make_shared<AdRuntime>(std::move(server), presenter)) {
    // The runtime must exist before this point, since the services are built on it. It is also
    // declared first, so it outlasts them when the members are destroyed.
    mobile_ = std::make_unique<MobileAds>(*runtime_);
    second_ = std::make_unique<SecondNetwork>(*this);
    remote_ = std::make_unique<RemoteSettings>(*runtime_);
    rewardBasedVideo_ = std::make_shared<RewardBasedVideoAd>(this);
}

// Defined here because the header only forward-declares the types its unique_ptr members delete.
AdServices::~AdServices() = default;

void AdServices::BeginFrame(engine::Engine& engine) {
    runtime_->Frame(engine.GetTime().realtimeSinceStartup, engine.GetTime().time);
}

}  // namespace sdk::ads
