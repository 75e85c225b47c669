/*
 * Keeps best finish times in the profile under string keys and grades a time against a level's
 * targets. SaveFinishTime reads both stored bests through BestTime and overwrites each one only
 * when it is beaten. The key functions use the level index as given, so folding it with
 * RecordLevel is left to the caller.
 */
#include "game/LevelRecords.h"

#include "engine/core/ProfileStore.h"

namespace game {

int RecordLevel(int flatLevel) {
    constexpr int kLongRun = 30;
    // 34 becomes 30, while 7 stays 7.
    return flatLevel > kLongRun ? kLongRun : flatLevel;
}

std::string BestTimeKey(int flatLevel, int vehicle) {
    return "Level" + std::to_string(flatLevel) + "Vehicle" + std::to_string(vehicle) + "BestMs";
}

std::string LevelBestTimeKey(int flatLevel) {
    return "Level" + std::to_string(flatLevel) + "BestMs";
}

std::optional<int> BestTime(const engine::ProfileStore& profile, const std::string& key) {
    // A time of 0 or less was never earned by driving: read as none.
    if (!profile.HasKey(key) || profile.GetInt(key) <= 0)
        return std::nullopt;
    return profile.GetInt(key);
}

TimeSaved SaveFinishTime(engine::ProfileStore& profile, int flatLevel, int vehicle,
                         int milliseconds) {
    TimeSaved saved;
    if (milliseconds <= 0)
        return saved;
    const std::string key = BestTimeKey(flatLevel, vehicle);
    const std::optional<int> before = BestTime(profile, key);
    // The two records are judged apart. With 60000 stored for the vehicle and 55000 for the level,
    // 58000 is kept and beats 60000, but is no new level best.
    saved.kept = !before || milliseconds < *before;
    if (saved.kept)
        profile.SetInt(key, milliseconds);
    if (before && saved.kept)
        saved.beaten = before;
    const std::string levelKey = LevelBestTimeKey(flatLevel);
    const std::optional<int> levelBest = BestTime(profile, levelKey);
    saved.newLevelBest = !levelBest || milliseconds < *levelBest;
    if (saved.newLevelBest)
        profile.SetInt(levelKey, milliseconds);
    return saved;
}

Medal MedalFor(int milliseconds, const MedalTimes& targets) {
    if (milliseconds <= 0)
        return Medal::None;
    // Tested from the hardest target down, so gold must not exceed silver, nor silver bronze. A
    // target of 0 cannot be earned.
    if (milliseconds <= targets.gold)
        return Medal::Gold;
    if (milliseconds <= targets.silver)
        return Medal::Silver;
    if (milliseconds <= targets.bronze)
        return Medal::Bronze;
    return Medal::None;
}

const char* MedalName(Medal medal) {
    switch (medal) {
        case Medal::Gold:
            return "Gold";
        case Medal::Silver:
            return "Silver";
        case Medal::Bronze:
            return "Bronze";
        case Medal::None:
            break;
    }
    return "";
}

}  // namespace game
