#pragma once
// Where a program keeps its user's files, in the folder it names: $XDG_DATA_HOME/`folder` when
// that is an absolute path, else ~/.local/share/`folder`; its log goes to the state folder
// beside it: $XDG_STATE_HOME/`folder`, else ~/.local/state/`folder`.
#include <filesystem>
#include <string_view>

namespace engine {

std::filesystem::path UserDataDir(std::string_view folder);
std::filesystem::path UserStateDir(std::string_view folder);

// Hands what was just written under the user data folder to lasting storage: nothing to do on
// a desktop, whose files last; a browser keeps them in memory until they are saved to its
// IndexedDB, which this starts (DesktopPlatform.cpp, BrowserPlatform.cpp).
void PersistUserData();

}  // namespace engine
