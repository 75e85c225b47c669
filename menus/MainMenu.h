#pragma once
// The menu scene's panels and its start sequence: privacy consent, coin balance, sound switch.
// It answers the buttons of the main panel, the mode panel, the consent panel and the exit
// question. The back key chooses each panel's back button (its FocusPanel in the scene data).
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Registry.h"

namespace engine {
class Text;
}

namespace menus {

class MainMenu : public engine::Component {
  public:
    engine::Weak<engine::Object> privacypolicypanel;
    engine::Weak<engine::Object> exitpanel;
    engine::Weak<engine::Object> mainPanel;
    engine::Weak<engine::Object> vehicleSelectionPanel;
    engine::Weak<engine::Object> Levelselection;
    engine::Weak<engine::Object> Loading;
    engine::Weak<engine::Object> modePanel;
    engine::Weak<engine::Object> storePanel;
    engine::Weak<engine::Object> settingsPanel;
    std::string InstallerName;
    engine::Weak<engine::Text> coinsText;
    int coins = 0;
    int promono = 0;

    static void Describe(engine::TypeBuilder<MainMenu>& t);

    void Accept();
    void Decline();
    void privacypolicybtn();
    void EXIT();
    void Yesbtn();
    void NoBtn();
    void Play();
    void OpenBikesPanel();
    void BackFromMenu();
    void BackFromMode();
    void SelectMode(int mode);
    // The level editor, where the player makes levels of their own.
    void OpenEditor();
    void OpenStore();
    void OpenSettings();
    void CloseSettings();
    void RateUs();
    void MoreGame();
    // Two seconds after the start: the remote ads switch is read again and the rectangle
    // banner hidden again.
    void Adwait();

  protected:
    void OnEnable() override;
    void Start() override;
};

}  // namespace menus
