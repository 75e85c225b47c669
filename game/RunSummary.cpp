/*
 * Fills a panel's texts and pictures from the run record, both when the panel is enabled and on
 * every frame after. The static helpers do the formatting and Show decides what is visible.
 */
#include "game/RunSummary.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "game/GameManager.h"
#include "game/RunRecord.h"

namespace game {

std::string RunSummary::FormatTime(double seconds) {
    // Rounding to whole hundredths comes before the split, so carries work out: 59.996 becomes
    // 6000 and prints "1:00.00", not "0:60.00". 65.24 gives 6524, hence 1, 05 and 24. Negative
    // times print as zero.
    const long hundredths = std::lround(std::max(seconds, 0.0) * 100.0);
    char out[32];
    std::snprintf(out, sizeof out, "%ld:%02ld.%02ld", hundredths / 6000, hundredths / 100 % 60,
                  hundredths % 100);
    return out;
}

std::string RunSummary::LevelLine(std::string line, int number) {
    // Only the first "{}" is replaced; a line without one comes back unchanged.
    if (const auto at = line.find("{}"); at != std::string::npos)
        line.replace(at, 2, std::to_string(number));
    return line;
}

std::string RunSummary::TargetsLine(const MedalTimes& times) {
    // Gold alone decides whether the level has targets.
    if (times.gold <= 0)
        return {};
    return "Gold " + FormatTime(times.gold / 1000.0) + "   Silver " +
           FormatTime(times.silver / 1000.0) + "   Bronze " + FormatTime(times.bronze / 1000.0);
}

void RunSummary::Show() {
    const RunRecord& run = RunRecord::Of(GetEngine());
    if (run.flatLevel < 0)
        return;
    const GameManager* manager = GameManager::instance.Get();
    // The live clock keeps the time moving while the run is open; the recorded time stands in when
    // there is no level controller.
    const double driven =
        manager ? manager->Clock().Seconds(GetTime().fixedDeltaTime) : run.runSeconds;
    // A player's level shows its own name. Otherwise the flat index becomes a number within the
    // mode: with 10 levels a mode, flat level 12 in mode 1 shows as 3.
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
    // Doubling adds the reward once more, so the extra equals the reward itself.
    if (doubledText)
        doubledText->text = "+" + std::to_string(run.reward);
    if (doubled)
        doubled->SetActive(run.rewardDoubled);
    // A level of the player's has no target times.
    if (targets && manager) {
        targets->GetObject().SetActive(!manager->PlaysOwnLevel());
        if (!manager->PlaysOwnLevel())
            targets->text = TargetsLine(manager->Medals(RecordLevel(manager->currentLevel)));
    }
    if (medal) {
        // An empty medal also lands on index 2, which is why `earned` tests for empty separately.
        const std::size_t index = run.medal == "Gold" ? 0 : run.medal == "Silver" ? 1 : 2;
        const bool earned = !run.medal.empty() && index < medals.size();
        medal->GetObject().SetActive(earned);
        if (earned)
            medal->sprite = medals[index];
    }
    if (newBest)
        newBest->SetActive(run.newBest);
    if (beaten)
        beaten->text = "beats " + FormatTime(run.beatenMs / 1000.0);
    if (best) {
        best->GetObject().SetActive(!run.newBest && run.bestMs > 0);
        best->text = "Your best " + FormatTime(run.bestMs / 1000.0);
    }
}

}  // namespace game
