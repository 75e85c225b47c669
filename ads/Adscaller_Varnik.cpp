/*
 * Enabling tests the stored switch and then tries the two networks in turn. The switch is tested
 * in OnEnable alone, so a direct call to either public method goes ahead without it.
 */
#include "ads/Adscaller_Varnik.h"

#include <stdexcept>

#include "ads/AdsIds.h"
#include "ads/AdsMediatorManagerKw.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "sdk/ads/AdServices.h"
#include "sdk/ads/SecondNetwork.h"

namespace ads {

void Adscaller_Varnik::OnEnable() {
    if (AdsIds::Ads)
        AdmobInterstitail();
}

void Adscaller_Varnik::AdmobInterstitail() {
    try {
        auto* mediator = AdsMediatorManagerKw::instance.Get();
        // The throw leads straight to the catch below, so a missing mediator also skips the second
        // network.
        if (!mediator)
            throw std::runtime_error("no ad mediator to show an interstitial");
        if (!mediator->showInterstitial())
            UnityInterstitail();
    } catch (const std::exception& e) {
        engine::Log::ErrorLine(GetObject().Path(), ": ", e.what());
    }
}

void Adscaller_Varnik::UnityInterstitail() {
    auto* services = GetEngine().GetSystem<sdk::ads::AdServices>();
    if (services && services->Second().IsReady())
        services->Second().Show(sdk::ads::SecondNetwork::kDefaultPlacement);
}

}  // namespace ads
