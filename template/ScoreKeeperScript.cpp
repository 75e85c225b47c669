/*
 * Keeps ride results in the profile store, with no state in the component itself. A new best score
 * also moves the total, while times go through their own key and leave it alone. The active
 * scene's name picks the key at each call, so results must be saved before another scene is
 * loaded.
 */
#include "template/ScoreKeeperScript.h"

#include <cstdint>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/ProfileStore.h"
#include "engine/core/SaturatingAdd.h"

namespace bikeflow {
namespace {

constexpr const char* kTotal = "totalScore";

std::string SceneScoreKey(const engine::Engine& world) {
    return ScoreKeeperScript::ScoreKey(world.ActiveSceneName());
}

}  // namespace

int ScoreKeeperScript::getScore() const {
    const engine::ProfileStore& profile = GetEngine().Profile();
    const std::string key = SceneScoreKey(GetEngine());
    return profile.HasKey(key) ? profile.GetInt(key) : 0;
}

void ScoreKeeperScript::saveScore(int newScore) {
    engine::ProfileStore& profile = GetEngine().Profile();
    const std::string key = SceneScoreKey(GetEngine());
    const bool stored = profile.HasKey(key);
    const int oldScore = stored ? profile.GetInt(key) : 0;
    // A first score of 0 or less still gets written, because the comparison counts only once the
    // key exists.
    if (stored && oldScore >= newScore)
        return;
    const engine::ProfileStore::Transaction bestScore(profile);
    profile.SetInt(key, newScore);
    // `oldScore` was read before the write above, so a best of 700 raised to 900 moves a total of
    // 1500 to 1700.
    updateTotalScore(newScore, oldScore);
}

void ScoreKeeperScript::saveTime(int milliseconds) {
    engine::ProfileStore& profile = GetEngine().Profile();
    const std::string key = TimeKey(GetEngine().ActiveSceneName());
    // A stored value of 0 or less counts as no time, so the next positive one replaces it.
    if (milliseconds > 0 &&
        (!profile.HasKey(key) || profile.GetInt(key) <= 0 || milliseconds < profile.GetInt(key)))
        profile.SetInt(key, milliseconds);
}

void ScoreKeeperScript::updateTotalScore(int newScore, int oldScore) {
    engine::ProfileStore& profile = GetEngine().Profile();
    profile.SetInt(kTotal, engine::ClampToInt(std::int64_t{getTotalScore()} + newScore - oldScore));
}

int ScoreKeeperScript::getTotalScore() const {
    const engine::ProfileStore& profile = GetEngine().Profile();
    return profile.HasKey(kTotal) ? profile.GetInt(kTotal) : 0;
}

}  // namespace bikeflow
