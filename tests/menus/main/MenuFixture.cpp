/*
 * Boots the engine on three small scenes and gives the menu tests short ways to the objects they
 * look at. BootMenu adds the consent and goes through BootAt, which hands the scene table to Boot
 * and runs one frame.
 */
#include "MenuFixture.h"

#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/ProfileStore.h"
#include "menus/MainMenu.h"
#include "shared/GlobalConstant.h"
#include "shared/SoundManager.h"

namespace menutest {
namespace {

std::vector<engine::SceneEntry> TestScenes() {
    const std::string dir = std::string(TT_TEST_DATA_DIR) + "/scenes/";
    // The indices must agree with kSplashScene, kMenuScene and kLevelScene, since the tests load
    // scenes by those numbers.
    return {{0, "Splash", dir + "splash.json"},
            {1, "Menu", dir + "menu.json"},
            {2, "Level", dir + "level.json"}};
}

}  // namespace

void MenuTest::SetUp() {
    // The flag is static and outlives the engine; a value left by one test would change the first
    // panel of the next.
    shared::GlobalConstant::nextbtn = false;
}

void MenuTest::TearDown() {
    shared::GlobalConstant::nextbtn = false;
}

void MenuTest::BootAt(int buildIndex, const std::map<std::string, int>& profile) {
    Boot(buildIndex, profile, TestScenes());
    RunFrames(1);
}

void MenuTest::BootMenu(std::map<std::string, int> profile) {
    // try_emplace keeps a PrivacyPolicy the caller passed, even 0.
    profile.try_emplace("PrivacyPolicy", 1);
    BootAt(kMenuScene, profile);
}

void MenuTest::ReloadMenu() {
    ASSERT_TRUE(Engine().LoadScene(kMenuScene));
    RunFrames(2);
    ASSERT_EQ(Engine().ActiveSceneIndex(), kMenuScene);
}

menus::MainMenu& MenuTest::Menu() {
    return *Get("Menu").GetComponent<menus::MainMenu>();
}

int MenuTest::Clicks() {
    return shared::SoundManager::instance->soundsAudioSource->PlayingOneShots();
}

float MenuTest::MasterVolume() {
    return Engine().GetSystem<engine::Audio>()->MasterVolume();
}

}  // namespace menutest
