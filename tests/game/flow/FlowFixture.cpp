/*
 * Boots the small level scene as build index 2 of a three-entry table and gives the flow tests
 * short ways to its game manager and sound state. Manager throws when there is no instance, while
 * EffectsPlaying counts a missing sound manager or source as 0.
 */
#include "FlowFixture.h"

#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "shared/SoundManager.h"

namespace flowtest {

void FlowTest::BootLevel(const std::map<std::string, int>& profile) {
    const std::string scenes = std::string(TT_TEST_DATA_DIR) + "/scenes/";
    Boot(kLevelScene, profile,
         {{0, "Splash", scenes + "menu.json"},
          {1, "Menu", scenes + "menu.json"},
          {2, "Level", scenes + "level.json"}});
}

game::GameManager& FlowTest::Manager() {
    auto* manager = game::GameManager::instance.Get();
    if (!manager)
        throw std::runtime_error("no level controller");
    return *manager;
}

int FlowTest::EffectsPlaying() {
    const auto* sound = shared::SoundManager::instance.Get();
    return sound && sound->soundsAudioSource ? sound->soundsAudioSource->PlayingOneShots() : 0;
}

float FlowTest::MasterVolume() {
    return Engine().GetSystem<engine::Audio>()->MasterVolume();
}

}  // namespace flowtest
