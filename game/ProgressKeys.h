#pragma once
// Profile keys that the level and the menus both read and write.
#include <string>

namespace game {

// How many levels of a mode are open beyond the first.
inline std::string LevelsUnlockedKey(int mode) {
    return "Mode" + std::to_string(mode) + "LevelsUnlocked";
}

}  // namespace game
