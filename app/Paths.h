#pragma once
#include <filesystem>

namespace app {
// Where the game's data files (project, scenes, prefabs) and generated assets live.
std::filesystem::path DataDir();
std::filesystem::path AssetDir();
// The running program's own file; empty where there is none to run again (a browser).
std::filesystem::path ProgramFile();

// The player's files, in the game's folder of the user's data and state folders
// (~/.local/share/torquetrail and ~/.local/state/torquetrail unless XDG says otherwise).
std::filesystem::path DefaultProfile();
std::filesystem::path DefaultAnalyticsFile();
std::filesystem::path LogFile();
}  // namespace app
