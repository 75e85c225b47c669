#pragma once
// The level flow on a small level scene of plain objects: four vehicles, a start and finish
// point and a reward for each of the 45 levels, the panels and texts the controller drives.
// Build index 1 is a stand-in menu scene.
#include <map>
#include <string>

#include "GameFixture.h"
#include "game/GameManager.h"

namespace flowtest {

class FlowTest : public gametest::GameFixture {
  protected:
    static constexpr int kMenuScene = 1;
    static constexpr int kLevelScene = 2;

    void BootLevel(const std::map<std::string, int>& profile = {});
    game::GameManager& Manager();
    // One-shots playing on the sound manager's effects source (button clicks).
    int EffectsPlaying();
    float MasterVolume();
};

}  // namespace flowtest
