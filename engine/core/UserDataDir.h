#pragma once
// Where the game keeps the player's files: $XDG_DATA_HOME/torquetrail when that is an absolute
// path, else ~/.local/share/torquetrail. Its log goes to the state folder beside it:
// $XDG_STATE_HOME/torquetrail, else ~/.local/state/torquetrail.
#include <filesystem>

namespace engine {

std::filesystem::path UserDataDir();
std::filesystem::path UserStateDir();

}  // namespace engine
