#pragma once
// Profile keys that the level and the menus both read and write.
#include <string>

namespace game {

// 1 (or absent): the ghost of a level's best run drives beside the player; 0: it does not.
inline constexpr const char* kGhostKey = "Ghost";

// How many levels of a mode are open beyond the first.
inline std::string LevelsUnlockedKey(int mode) {
    return "Mode" + std::to_string(mode) + "LevelsUnlocked";
}

}  // namespace game
