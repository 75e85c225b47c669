#pragma once
// A fingerprint of the game data a level's runs depend on: the physics and time settings of the
// project, the level's own objects in its scene (its ground, set pieces, pickups, start and
// finish), the chosen vehicle, and every data file these name, followed to the end; less what
// only presents a run (sounds, cameras, pictures, screens). A replay made against other data
// would play into another run, so it is refused.
#include <cstdint>
#include <filesystem>
#include <map>
#include <tuple>

#include "replay/Replay.h"

namespace replay {

// Throws engine::DataError when the data cannot be read.
std::uint64_t LevelFingerprint(const std::filesystem::path& dataDir, const LevelId& level);

// The fingerprints of the levels played in one run of the game, each worked out once: the data
// does not change while the game runs. 0 for a level whose data cannot be read (said once).
class LevelFingerprints {
  public:
    explicit LevelFingerprints(std::filesystem::path dataDir) : dataDir_(std::move(dataDir)) {}
    std::uint64_t Of(const LevelId& level);

  private:
    std::filesystem::path dataDir_;
    std::map<std::tuple<int, int, int, int>, std::uint64_t> known_;
};

}  // namespace replay
