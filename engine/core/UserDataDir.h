#pragma once
// Where the game keeps the player's files: $XDG_DATA_HOME/torquetrail when that is an absolute
// path, else ~/.local/share/torquetrail.
#include <filesystem>

namespace engine {

std::filesystem::path UserDataDir();

}  // namespace engine
