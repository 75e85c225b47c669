#pragma once
// A fingerprint of the game data a level's runs depend on: the physics and time settings of the
// project, the level's own objects in its scene (its ground, set pieces, pickups, start and
// finish), the chosen vehicle, and every data file these name, followed to the end. A replay
// made against other data would play into another run, so it is refused.
#include <cstdint>
#include <filesystem>

#include "replay/Replay.h"

namespace replay {

// Throws engine::DataError when the data cannot be read.
std::uint64_t LevelFingerprint(const std::filesystem::path& dataDir, const LevelId& level);

}  // namespace replay
