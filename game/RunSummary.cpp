#include "game/RunSummary.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/Engine.h"
#include "engine/ui/Text.h"
#include "game/GameManager.h"
#include "game/RunRecord.h"

namespace game {

std::string RunSummary::FormatTime(double seconds) {
    const long tenths = std::lround(std::max(seconds, 0.0) * 10.0);
    char out[32];
    std::snprintf(out, sizeof out, "%ld:%02ld.%ld", tenths / 600, tenths / 10 % 60, tenths % 10);
    return out;
}

std::string RunSummary::LevelLine(std::string line, int number) {
    if (const auto at = line.find("{}"); at != std::string::npos)
        line.replace(at, 2, std::to_string(number));
    return line;
}

void RunSummary::Show() {
    const RunRecord& run = RunRecord::Current();
    if (run.flatLevel < 0)
        return;
    const bool ended = run.outcome != "none";
    const double driven = ended ? run.outcomeTime : GetTime().time - run.startTime;
    if (level && !run.levelName.empty())
        level->text = run.levelName;
    else if (level && run.mode >= 0 && static_cast<std::size_t>(run.mode) < levelLines.size())
        level->text = LevelLine(levelLines[run.mode],
                                run.flatLevel - GameManager::kLevelsPerMode * run.mode + 1);
    if (time)
        time->text = FormatTime(driven);
    if (coins)
        coins->text = std::to_string(run.coinsPickedUp);
    if (reward)
        reward->text = std::to_string(run.reward);
    if (doubledText)
        doubledText->text = "+" + std::to_string(run.reward);
    if (doubled)
        doubled->SetActive(run.rewardDoubled);
}

}  // namespace game
