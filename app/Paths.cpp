#include "app/Paths.h"

#include "engine/core/UserDataDir.h"

namespace app {

std::filesystem::path DataDir() {
    return TT_DATA_DIR;
}

std::filesystem::path AssetDir() {
    return TT_ASSET_DIR;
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
