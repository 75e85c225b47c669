/*
 * Watches the three outcome panels each frame and, at the first one showing, adds that outcome and
 * its play time to the profile's counters, once per component. When both counters have reached
 * their limits it activates the interstitial object and looks straight away whether an ad opened;
 * if so, both counters go back to zero.
 */
#include "ads/InterstitialPacing.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/ProfileStore.h"
#include "engine/core/SaturatingAdd.h"
#include "sdk/ads/AdServices.h"

namespace ads {
namespace {

constexpr const char* kOutcomesKey = "OutcomesSinceAd";
constexpr const char* kSecondsKey = "PlaySecondsSinceAd";

bool Shown(const engine::Weak<engine::Object>& object) {
    return object && object->ActiveInHierarchy();
}

}  // namespace

void InterstitialPacing::Describe(engine::TypeBuilder<InterstitialPacing>& t) {
    t.Field("completePanel", &InterstitialPacing::completePanel);
    t.Field("failPanel", &InterstitialPacing::failPanel);
    t.Field("reviewPanel", &InterstitialPacing::reviewPanel);
    t.Field("interstitial", &InterstitialPacing::interstitial);
    t.Field("outcomesPerAd", &InterstitialPacing::outcomesPerAd, engine::kNonNegativeInt);
    t.Field("minutesPerAd", &InterstitialPacing::minutesPerAd, engine::FieldRange{0, 1440});
}

void InterstitialPacing::Start() {
    startedAt_ = GetEngine().GetTime().time;
}

void InterstitialPacing::Update() {
    if (decided_)
        return;
    const bool review = Shown(reviewPanel);
    const bool complete = Shown(completePanel);
    if (!review && !complete && !Shown(failPanel))
        return;
    // Set for good: a panel that stays up on later frames would otherwise be counted again on each
    // of them.
    decided_ = true;
    // The review panel counts as a completed level even while the complete panel is not showing.
    Outcome(review || complete, review);
}

void InterstitialPacing::Outcome(bool completed, bool reviewAsked) {
    auto& engine = GetEngine();
    auto& profile = engine.Profile();
    if (!profile.HasKey(kOutcomesKey)) {
        // A new player sees no interstitial until a level has been completed; counting starts
        // after it.
        if (completed) {
            profile.SetInt(kOutcomesKey, 0);
            profile.SetInt(kSecondsKey, 0);
        }
        return;
    }
    // Rounded to whole seconds: 89.6 s of play adds 90.
    const auto played = static_cast<int>(std::lround(engine.GetTime().time - startedAt_));
    int outcomes = engine::SaturatingAdd(profile.GetInt(kOutcomesKey), 1);
    int seconds = engine::SaturatingAdd(profile.GetInt(kSecondsKey), played);
    // With the defaults, 3 outcomes and 120 s are due; 3 outcomes and 119 s are not.
    const bool due = outcomes >= outcomesPerAd && seconds >= minutesPerAd * 60.f;
    if (due && !reviewAsked && interstitial) {
        interstitial->SetActive(true);
        const auto* services = engine.GetSystem<sdk::ads::AdServices>();
        if (services && services->FullScreenOpen()) {
            outcomes = 0;
            seconds = 0;
        } else {
            engine::Log::Line(GetObject().Path(), ": no interstitial came; the next outcome tries");
        }
    }
    // Unless an ad opened, the raised counts are stored, also after a review or a failed try, so
    // an interstitial that was due stays due at the next outcome.
    profile.SetInt(kOutcomesKey, outcomes);
    profile.SetInt(kSecondsKey, seconds);
}

}  // namespace ads
