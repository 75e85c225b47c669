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
    return "score" + world.ActiveSceneName();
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
    if (stored && oldScore >= newScore)
        return;
    const engine::ProfileStore::Transaction bestScore(profile);
    profile.SetInt(key, newScore);
    updateTotalScore(newScore, oldScore);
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
