#pragma once
// Game tests of the vehicle and the pickups on small scenes of their own: the real project
// settings and systems, with one physics step per frame so a test can count steps.
#include <string>

#include "GameFixture.h"

namespace vehicletest {

class VehicleFixture : public gametest::GameFixture {
  protected:
    // Loads tests/game/vehicle/data/scenes/<name>.json as the only scene.
    void LoadTestScene(const std::string& name);
    // Places a prefab of the game's data at `position`, built at once.
    engine::Object& Place(const std::string& prefab, engine::Vec2 position);
};

}  // namespace vehicletest
