#pragma once
// The level selection panel: one button per level of the chosen mode, those above the mode's
// unlock value locked (not interactable, lock mark shown), a finished one with its best time
// (over all vehicles) and the medal it earned, or a star when it earned none. Pressing a level
// stores it, shows the loading screen for 3 s and then loads the level scene.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Registry.h"
#include "engine/render/Sprite.h"

namespace engine {
class Button;
}

namespace menus {

class LevelSelection : public engine::Component {
  public:
    // The build index of the scene that plays every level.
    static constexpr int kLevelScene = 2;
    static constexpr float kLoadingSeconds = 3.f;

    engine::Weak<engine::Object> vehicleSelectionPanel;
    engine::Weak<engine::Object> loadingPanel;
    // Index = the level within the mode. Each button's child 1 is its lock mark, child 2 the
    // text of its best time and child 3 the image of its medal.
    std::vector<engine::Weak<engine::Button>> levelButtons;
    // Every level's target times in seconds, by flat level index, as the level scene has them.
    std::vector<float> goldTimes;
    std::vector<float> silverTimes;
    std::vector<float> bronzeTimes;
    // Gold, silver and bronze; and the mark of a finish that earned no medal.
    std::vector<std::shared_ptr<engine::Sprite>> medals;
    std::shared_ptr<engine::Sprite> finished;

    static void Describe(engine::TypeBuilder<LevelSelection>& t);

    void SelectLevel(int level);
    void Back();
    void wait123();

  private:
    void ShowRecord(engine::Object& button, int flatLevel);

  protected:
    void OnEnable() override;
    // Reads the remote ads switch once more.
    void Start() override;

  private:
    void FocusLevelToPlay(int level);
};

}  // namespace menus
