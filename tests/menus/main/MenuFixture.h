#pragma once
// The menu components on small test scenes: a splash with its scene switch, a menu whose panels
// are plain objects (the store and settings panels carry their own components) and a stand-in
// level scene.
#include <map>
#include <string>

#include "GameFixture.h"

namespace menus {
class MainMenu;
}

namespace menutest {

class MenuTest : public gametest::GameFixture {
  protected:
    static constexpr int kSplashScene = 0;
    static constexpr int kMenuScene = 1;
    static constexpr int kLevelScene = 2;

    void SetUp() override;
    void TearDown() override;

    // Boots scene `buildIndex` of the test build table and runs its first frame.
    void BootAt(int buildIndex, const std::map<std::string, int>& profile = {});
    // The menu scene with the consent already given, unless `profile` says otherwise.
    void BootMenu(std::map<std::string, int> profile = {});
    // Loads the menu scene again and runs until it is the active one.
    void ReloadMenu();

    menus::MainMenu& Menu();
    // Button clicks playing on the sound manager's effects source.
    int Clicks();
    float MasterVolume();
};

}  // namespace menutest
