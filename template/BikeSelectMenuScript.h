#pragma once
// The bicycle panel: three bicycles, the second and third locked until the total of the best
// scores reaches their points. Choosing one marks it and stores it under "selectedBike"; the
// level scene swaps that model in. The panel slides to the stored choice when it opens (to the
// places its scene gives; by default those of a strip wider than the screen). Choosing a
// locked one says for a while in `lockedNotice` what it takes to open it.
#include "engine/core/Component.h"
#include "engine/core/Registry.h"

namespace engine {
class RectTransform;
class Text;
}  // namespace engine

namespace bikeflow {

class ScoreKeeperScript;

class BikeSelectMenuScript : public engine::Component {
  public:
    static constexpr float kPanelXForBike2 = -100.2174f;
    static constexpr float kPanelXForBike3 = -234.5015f;

    engine::Weak<ScoreKeeperScript> scoreKeeper;
    engine::Weak<engine::Object> bike1Selected;
    engine::Weak<engine::Object> bike2Selected;
    engine::Weak<engine::Object> bike3Selected;
    engine::Weak<engine::Object> bike2lock;
    engine::Weak<engine::Object> bike3lock;
    engine::Weak<engine::Object> bike2points;
    engine::Weak<engine::Object> bike3points;
    engine::Weak<engine::RectTransform> bikeSelectionPanel;
    float panelXForBike2 = kPanelXForBike2;
    float panelXForBike3 = kPanelXForBike3;
    engine::Weak<engine::Text> lockedNotice;
    float noticeSeconds = 2.5f;

    static void Describe(engine::TypeBuilder<BikeSelectMenuScript>& t);

    void selectBike1();
    void selectBike2();
    void selectBike3();
    void HideLockedNotice();

    int TotalScore() const { return totalScore; }

  protected:
    void Start() override;

  private:
    void Mark(int bike);
    void SayLocked(int points);

    int unlockBike2Points = 5000;
    int unlockBike3Points = 8000;
    int totalScore = 0;
};

}  // namespace bikeflow
