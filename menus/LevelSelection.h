#pragma once
// The level selection panel: one button per level of the chosen mode, those above the mode's
// unlock value locked (not interactable, lock mark shown). Pressing a level stores it, shows
// the loading screen for 3 s and then loads the level scene.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Registry.h"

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
    // Index = the level within the mode; each button's child 1 is its lock mark.
    std::vector<engine::Weak<engine::Button>> levelButtons;

    static void Describe(engine::TypeBuilder<LevelSelection>& t);

    void SelectLevel(int level);
    void Back();
    void wait123();

  protected:
    void OnEnable() override;
    // Reads the remote ads switch once more.
    void Start() override;

  private:
    void FocusLevelToPlay(int level);
};

}  // namespace menus
