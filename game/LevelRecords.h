#pragma once
// The player's best times, kept in the profile as whole milliseconds of the run clock: one per
// level (flat index) and vehicle, "Level<flat>Vehicle<v>BestMs", and the level's best over all
// vehicles, "Level<flat>BestMs". Only a finish sets them, and only a faster one replaces them.
// A level's three target times (its medals) come from the level data.
#include <optional>
#include <string>

namespace engine {
class ProfileStore;
}

namespace game {

// Every level of mode 2 is the one Long Run: its records are kept under the first (flat 30).
int RecordLevel(int flatLevel);

std::string BestTimeKey(int flatLevel, int vehicle);
std::string LevelBestTimeKey(int flatLevel);

// The stored best in milliseconds; empty when there is none (a level never finished).
std::optional<int> BestTime(const engine::ProfileStore& profile, const std::string& key);

struct TimeSaved {
    bool kept = false;          // stored: the first finish with this vehicle, or a faster one
    std::optional<int> beaten;  // the best it beat; empty for a first finish or a slower one
    bool newLevelBest = false;  // the level's fastest with any vehicle now
    bool NewBest() const { return beaten.has_value(); }
};

// Keeps `milliseconds` where it beats what is stored; a tie beats nothing.
TimeSaved SaveFinishTime(engine::ProfileStore& profile, int flatLevel, int vehicle,
                         int milliseconds);

enum class Medal { None, Bronze, Silver, Gold };

// The target times of a level, in milliseconds; a finish at or under one earns it.
struct MedalTimes {
    int gold = 0;
    int silver = 0;
    int bronze = 0;
};

Medal MedalFor(int milliseconds, const MedalTimes& targets);
// "Gold", "Silver", "Bronze"; empty for none.
const char* MedalName(Medal medal);

}  // namespace game
