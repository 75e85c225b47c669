/*
 * Boots the small garage scenes for the tests and gives them short ways to the vehicle panel and
 * its click sounds. OpenGarage builds on BootAt, and Garage needs a scene that has the panel.
 */
#include "GarageFixture.h"

#include <vector>

#include "engine/audio/AudioSource.h"
#include "menus/VehicleSelection.h"
#include "shared/SoundManager.h"

namespace garagetest {

void GarageTest::BootAt(int buildIndex, const std::map<std::string, int>& profile) {
    const std::string dir = std::string(TT_TEST_DATA_DIR) + "/scenes/";
    const std::vector<engine::SceneEntry> scenes{{0, "Garage", dir + "garage.json"},
                                                 {1, "Menu", dir + "stub.json"},
                                                 {2, "Level", dir + "stub.json"},
                                                 {3, "Turntable", dir + "turntable.json"}};
    Boot(buildIndex, profile, scenes);
    RunFrames(1);
}

void GarageTest::OpenGarage(const std::map<std::string, int>& profile) {
    BootAt(kGarageScene, profile);
    // Activated by hand, since no main menu leads here; the frame after it lets the panel update
    // once.
    Get("Canvas/vehicleSelection").SetActive(true);
    RunFrames(1);
}

menus::VehicleSelection& GarageTest::Garage() {
    return *Get("Canvas/vehicleSelection").GetComponent<menus::VehicleSelection>();
}

int GarageTest::Clicks() {
    // Counts sounds still playing, so compare two readings without running frames in between.
    return shared::SoundManager::instance->soundsAudioSource->PlayingOneShots();
}

}  // namespace garagetest
