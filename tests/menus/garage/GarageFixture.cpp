#include "GarageFixture.h"

#include <chrono>
#include <thread>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/ProjectSettings.h"
#include "engine/ui/Text.h"
#include "menus/SoundManager.h"
#include "menus/VehicleSelection.h"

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
    Get("Canvas/vehicleSelection").SetActive(true);
    RunFrames(1);
}

void GarageTest::RunUntilScene(int buildIndex) {
    for (int frame = 0; frame < 1000 && Engine().ActiveSceneIndex() != buildIndex; ++frame) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        RunFrames(1);
    }
    ASSERT_EQ(Engine().ActiveSceneIndex(), buildIndex);
}

menus::VehicleSelection& GarageTest::Garage() {
    return *Get("Canvas/vehicleSelection").GetComponent<menus::VehicleSelection>();
}

std::string GarageTest::TextOf(const std::string& path) {
    return Get(path).GetComponent<engine::Text>()->text;
}

int GarageTest::Clicks() {
    return menus::SoundManager::instance->soundsAudioSource->PlayingOneShots();
}

}  // namespace garagetest
