/*
 * Names the places the game reads from and writes to: the data and asset folders come from
 * TT_DATA_DIR and TT_ASSET_DIR, the player's files from the engine's user folders.
 */
#include "app/Paths.h"

#include <system_error>

#include "engine/core/UserDataDir.h"

namespace app {

std::filesystem::path DataDir() {
    return TT_DATA_DIR;
}

std::filesystem::path AssetDir() {
    return TT_ASSET_DIR;
}

std::filesystem::path ProgramFile() {
#if defined(__EMSCRIPTEN__)
    return {};
#else
    // With an error code the call does not throw: a link that cannot be read gives an empty path,
    // the same answer as in a browser.
    std::error_code ignored;
    return std::filesystem::read_symlink("/proc/self/exe", ignored);
#endif
}

namespace {
constexpr std::string_view kUserFolder = "torquetrail";
}  // namespace

std::filesystem::path DefaultProfile() {
    return engine::UserDataDir(kUserFolder) / "profile.db";
}

std::filesystem::path DefaultAnalyticsFile() {
    return engine::UserDataDir(kUserFolder) / "analytics.jsonl";
}

std::filesystem::path LogFile() {
    return engine::UserStateDir(kUserFolder) / "torquetrail.log";
}

}  // namespace app
