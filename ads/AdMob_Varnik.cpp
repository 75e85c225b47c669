/*
 * Initializes the mobile ads service on waking and forwards static show and hide calls to the ad
 * mediator. Each call goes through WithMediator, which looks the mediator up at that moment, so
 * this class holds no ad state of its own and needs no component instance for its calls.
 */
#include "ads/AdMob_Varnik.h"

#include "ads/AdsMediatorManagerKw.h"
#include "ads/ConfiguredAdIds.h"
#include "engine/core/Engine.h"
#include "sdk/ads/AdServices.h"
#include "sdk/ads/MobileAds.h"

namespace ads {
namespace {

template <class Call>
void WithMediator(Call call) {
    // Nothing is cached or queued: a call made while there is no mediator is dropped, and the next
    // one looks again.
    if (auto* mediator = AdsMediatorManagerKw::instance.Get())
        call(*mediator);
}

}  // namespace

void AdMob_Varnik::Describe(engine::TypeBuilder<AdMob_Varnik>& t) {
    t.Operation("ShowBanner", &AdMob_Varnik::ShowBanner);
    t.Operation("HideBanner", &AdMob_Varnik::HideBanner);
    t.Operation("DestroyBanner", &AdMob_Varnik::DestroyBanner);
    t.Operation("ShowRectBanner", &AdMob_Varnik::ShowRectBanner);
    t.Operation("HideRectBanner", &AdMob_Varnik::HideRectBanner);
    t.Operation("ShowInterstitial", &AdMob_Varnik::ShowInterstitial);
    t.Operation("ShowRewardedAdmob", &AdMob_Varnik::ShowRewardedAdmob);
}

void AdMob_Varnik::Awake() {
    auto& engine = GetEngine();
    // Without ad services the initialization is skipped, but the object is still kept across
    // scenes. The empty callback means that nothing here waits for initialization to finish.
    if (auto* services = engine.GetSystem<sdk::ads::AdServices>())
        services->Mobile().Initialize(ConfiguredAdIds::From(engine.Project()).appId, [] {});
    engine.DontDestroyOnLoad(GetObject());
}

void AdMob_Varnik::ShowBanner() {
    WithMediator([](AdsMediatorManagerKw& m) { m.showBanner(); });
}

void AdMob_Varnik::HideBanner() {
    WithMediator([](AdsMediatorManagerKw& m) { m.hideBanner(); });
}

void AdMob_Varnik::DestroyBanner() {
    WithMediator([](AdsMediatorManagerKw& m) { m.hideBanner(); });
}

void AdMob_Varnik::ShowRectBanner() {
    WithMediator([](AdsMediatorManagerKw& m) { m.ShowRectBanner(); });
}

void AdMob_Varnik::HideRectBanner() {
    WithMediator([](AdsMediatorManagerKw& m) { m.HideRectBanner(); });
}

void AdMob_Varnik::ShowInterstitial() {
    WithMediator([](AdsMediatorManagerKw& m) { m.showInterstitial(); });
}

// Returns nothing, so the caller cannot tell from this call whether a video was played.
void AdMob_Varnik::ShowRewardedAdmob() {
    WithMediator([](AdsMediatorManagerKw& m) { m.playRewardedVideo(); });
}

}  // namespace ads
