#pragma once
#include <filesystem>

namespace app {
// Where the game's data files (project, scenes, prefabs) and generated assets live.
std::filesystem::path DataDir();
std::filesystem::path AssetDir();
}  // namespace app
