#pragma once
// The flow's menu scene: switches between the main panel (play, bicycles, sound switch), the
// bicycle panel with the total points, the chapter panel and the two chapters' level panels,
// and keeps the sound setting. Every handler plays the click on its own object first; Escape
// goes back to the main panel as the back button does.
#include "engine/core/Component.h"
#include "engine/core/Registry.h"

namespace engine {
class Text;
class Toggle;
}  // namespace engine

namespace bikeflow {

class ScoreKeeperScript;

class MainMenuScript : public engine::Component {
  public:
    engine::Weak<engine::Object> soundOnOff;
    engine::Weak<engine::Object> play;
    engine::Weak<engine::Object> bikeSelect;
    engine::Weak<engine::Object> back;
    engine::Weak<engine::Object> bikeSelectMenu;
    engine::Weak<engine::Object> totalPoints;
    engine::Weak<ScoreKeeperScript> scoreKeeper;
    engine::Weak<engine::Text> TotalPointsText;
    engine::Weak<engine::Toggle> soundOnOffToggle;
    engine::Weak<engine::Object> chapterSelect;
    engine::Weak<engine::Object> levelSelectChapter1;
    engine::Weak<engine::Object> levelSelectChapter2;

    static void Describe(engine::TypeBuilder<MainMenuScript>& t);

    void bikeSelectAction();
    void goToMainMenu();
    void soundOnOffAction();
    void playAction();
    void chapterSelectAction(int chapter);

  protected:
    void Start() override;
    void Update() override;

  private:
    void Click();

    int soundOnOrOff = 1;
};

}  // namespace bikeflow
