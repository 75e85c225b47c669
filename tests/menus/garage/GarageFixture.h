#pragma once
// The garage, level selection and paged selector on a small menu scene of plain panels, and
// the turntable camera on a scene of its own. Build indices 1 and 2 are empty stand-ins, so a
// scene switch shows as the active index changing.
#include <map>
#include <string>

#include "GameFixture.h"

namespace menus {
class VehicleSelection;
}

namespace garagetest {

class GarageTest : public gametest::GameFixture {
  protected:
    static constexpr int kGarageScene = 0;
    static constexpr int kLevelScene = 2;
    static constexpr int kTurntableScene = 3;

    // Boots scene `buildIndex` and runs its first frame.
    void BootAt(int buildIndex, const std::map<std::string, int>& profile = {});
    // The garage scene with the vehicle selection panel shown.
    void OpenGarage(const std::map<std::string, int>& profile = {});

    menus::VehicleSelection& Garage();
    // Button clicks playing on the sound manager's effects source.
    int Clicks();
};

}  // namespace garagetest
