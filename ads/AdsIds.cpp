/*
 * Starts the second ad network with its game id, then reads the remote switch into Ads. An id set
 * on the component wins over the configured one.
 */
#include "ads/AdsIds.h"

#include "ads/ConfiguredAdIds.h"
#include "engine/core/Engine.h"
#include "sdk/ads/AdServices.h"
#include "sdk/ads/RemoteSettings.h"
#include "sdk/ads/SecondNetwork.h"

namespace ads {

void AdsIds::Describe(engine::TypeBuilder<AdsIds>& t) {
    t.Field("unityAdsId", &AdsIds::unityAdsId);
}

void AdsIds::Awake() {
    auto& engine = GetEngine();
    if (unityAdsId.empty())
        unityAdsId = ConfiguredAdIds::From(engine.Project()).secondNetworkGameId;
    if (auto* services = engine.GetSystem<sdk::ads::AdServices>())
        services->Second().Initialize(unityAdsId, false);
    isAdsOn(engine);
}

void AdsIds::isAdsOn(engine::Engine& engine) {
    auto* services = engine.GetSystem<sdk::ads::AdServices>();
    // Ads default to on: true is both the fallback given to GetBool and the result without
    // services.
    Ads = services ? services->Remote().GetBool(kRemoteSwitch, true) : true;
}

}  // namespace ads
