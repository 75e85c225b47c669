#pragma once
// The bicycle panel: three bicycles, the second and third locked until the total of the best
// scores reaches their points. Choosing one marks it and stores it under "selectedBike"; the
// level scene swaps that model in. The panel slides to the stored choice when it opens.
#include "engine/core/Component.h"
#include "engine/core/Registry.h"

namespace engine {
class RectTransform;
}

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

    static void Describe(engine::TypeBuilder<BikeSelectMenuScript>& t);

    void selectBike1();
    void selectBike2();
    void selectBike3();

    int TotalScore() const { return totalScore; }

  protected:
    void Start() override;

  private:
    void Mark(int bike);

    int unlockBike2Points = 5000;
    int unlockBike3Points = 8000;
    int totalScore = 0;
};

}  // namespace bikeflow
