/*
 * Adds the advertising components to the registry in one plain run of calls, each class under a
 * string spelled exactly like its name, upper and lower case included.
 */
#include "ads/RegisterAdTypes.h"

#include "ads/AdMobAds.h"
#include "ads/AdMob_AppOpenHandler.h"
#include "ads/AdMob_BannerHandler.h"
#include "ads/AdMob_InterstitialHandler.h"
#include "ads/AdMob_ReactBannerHandler.h"
#include "ads/AdMob_RewardedVideoHandler.h"
#include "ads/AdMob_Varnik.h"
#include "ads/AdsControl.h"
#include "ads/AdsIds.h"
#include "ads/AdsMediatorManagerKw.h"
#include "ads/Adscaller_Varnik.h"
#include "ads/Data.h"
#include "ads/InterstitialPacing.h"
#include "ads/adsoff.h"
#include "ads/bannerhide.h"
#include "engine/core/Registry.h"

namespace ads {

void RegisterAdTypes(engine::Registry& registry) {
    registry.Add<AdsMediatorManagerKw>("AdsMediatorManagerKw");
    // Works by activating an object that carries Adscaller_Varnik, so it needs that type
    // registered as well.
    registry.Add<InterstitialPacing>("InterstitialPacing");
    registry.Add<AdMob_BannerHandler>("AdMob_BannerHandler");
    registry.Add<AdMob_ReactBannerHandler>("AdMob_ReactBannerHandler");
    registry.Add<AdMob_AppOpenHandler>("AdMob_AppOpenHandler");
    registry.Add<AdMob_InterstitialHandler>("AdMob_InterstitialHandler");
    registry.Add<AdMob_RewardedVideoHandler>("AdMob_RewardedVideoHandler");
    // Its routing functions are static and need no instance; the component is there to keep its
    // object alive across scene loads.
    registry.Add<Data>("Data");
    registry.Add<AdMob_Varnik>("AdMob_Varnik");
    registry.Add<AdsIds>("AdsIds");
    registry.Add<Adscaller_Varnik>("Adscaller_Varnik");
    registry.Add<bannerhide>("bannerhide");
    registry.Add<adsoff>("adsoff");
    registry.Add<AdsControl>("AdsControl");
    registry.Add<AdMobAds>("AdMobAds");
}

}  // namespace ads
