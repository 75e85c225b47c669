#pragma once
// Where the game keeps the player's files: $XDG_DATA_HOME/torquetrail when that is an absolute
// path, else ~/.local/share/torquetrail. Its log goes to the state folder beside it:
// $XDG_STATE_HOME/torquetrail, else ~/.local/state/torquetrail.
#include <filesystem>

namespace engine {

std::filesystem::path UserDataDir();
std::filesystem::path UserStateDir();

// Hands what was just written under the user data folder to lasting storage: nothing to do on
// a desktop, whose files last; a browser keeps them in memory until they are saved to its
// IndexedDB, which this starts (DesktopPlatform.cpp, BrowserPlatform.cpp).
void PersistUserData();

}  // namespace engine
