#pragma once
// Decides whether a level's outcome comes with an interstitial, as a real build would pace
// them: the interstitial object (which carries Adscaller_Varnik) is switched on only
//   - once the profile has completed its first level: never on that completion or before it;
//   - never on the outcome the review question was asked at, answered or not;
//   - after `outcomesPerAd` outcomes and `minutesPerAd` minutes of play since the last
//     interstitial that was shown.
// The counts live in the profile ("OutcomesSinceAd", absent until the first completed level;
// "PlaySecondsSinceAd"), so they carry across restarts and runs; play time is the level's game
// time, which stops while paused. An outcome is the first of the complete, fail and review
// panels to show in the scene.
#include "engine/core/Component.h"
#include "engine/core/Registry.h"

namespace ads {

class InterstitialPacing : public engine::Component {
  public:
    engine::Weak<engine::Object> completePanel;
    engine::Weak<engine::Object> failPanel;
    engine::Weak<engine::Object> reviewPanel;
    engine::Weak<engine::Object> interstitial;
    int outcomesPerAd = 3;
    float minutesPerAd = 2.f;

    static void Describe(engine::TypeBuilder<InterstitialPacing>& t);

  protected:
    void Start() override;
    void Update() override;

  private:
    void Outcome(bool completed, bool reviewAsked);

    double startedAt_ = 0.0;
    bool decided_ = false;
};

}  // namespace ads
