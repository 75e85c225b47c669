#pragma once
// Game tests of the bike flow on its real scenes: the project's build table, every system the
// program runs, a profile in memory, and one physics step per frame, so a test can count steps.
#include <functional>
#include <map>
#include <string>

#include "GameFixture.h"
#include "engine/core/Log.h"

namespace engine {
class Button;
}

namespace bikeflow {
class BikeController;
class SceneConrtoller;
}  // namespace bikeflow

namespace ridetest {

class RideFixture : public gametest::GameFixture {
  protected:
    // Makes the engine, writes `profile` and loads the scene of that name.
    void Start(const std::string& scene, const std::map<std::string, int>& profile = {});

    // Frames until `done` holds or `seconds` of frames have run; whether it held.
    bool RunUntil(const std::function<bool()>& done, double seconds);
    // Runs the frames the scene switch asked for takes effect in.
    void Settle() { RunFrames(2); }

    // The bicycle in play and the race controller, found by their tags.
    bikeflow::BikeController& Bike();
    bikeflow::SceneConrtoller& Race();
    // Clicks the button at `path` as a finger would.
    void Click(const std::string& path);

    engine::LogCapture log_;
};

}  // namespace ridetest
