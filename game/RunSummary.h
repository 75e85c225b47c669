#pragma once
// What the player did in this run, on the level's panels: which level is played, the time on the
// run clock, the level's target times, the coins picked up on the course and, on the result
// panel, the medal the time earned, the best time ("New best!" with the time it beat), the
// level's reward and the doubled reward once it is earned. The figures follow the run while the
// panel is up; anything left empty in the scene is skipped.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Registry.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/LevelRecords.h"

namespace game {

class RunSummary : public engine::Component {
  public:
    engine::Weak<engine::Text> level;
    engine::Weak<engine::Text> time;
    engine::Weak<engine::Text> coins;
    engine::Weak<engine::Text> reward;
    // Shown once the doubled reward is granted; its text says how much it added.
    engine::Weak<engine::Object> doubled;
    engine::Weak<engine::Text> doubledText;
    // The level line of each mode; "{}" stands for the level's number within the mode.
    std::vector<std::string> levelLines;
    // "Gold 0:50.00  Silver 1:00.00  Bronze 1:15.00".
    engine::Weak<engine::Text> targets;
    // The medal of the run's time, in the picture of `medals` (gold, silver, bronze).
    engine::Weak<engine::Image> medal;
    std::vector<std::shared_ptr<engine::Sprite>> medals;
    // The vehicle's best on the level; shown only while there is one and it was not beaten.
    engine::Weak<engine::Text> best;
    // Shown when the run beat the best: "New best!", with `beaten` saying the time it beat.
    engine::Weak<engine::Object> newBest;
    engine::Weak<engine::Text> beaten;

    static void Describe(engine::TypeBuilder<RunSummary>& t) {
        t.Field("level", &RunSummary::level);
        t.Field("time", &RunSummary::time);
        t.Field("coins", &RunSummary::coins);
        t.Field("reward", &RunSummary::reward);
        t.Field("doubled", &RunSummary::doubled);
        t.Field("doubledText", &RunSummary::doubledText);
        t.Field("levelLines", &RunSummary::levelLines);
        t.Field("targets", &RunSummary::targets);
        t.Field("medal", &RunSummary::medal);
        t.Field("medals", &RunSummary::medals);
        t.Field("best", &RunSummary::best);
        t.Field("newBest", &RunSummary::newBest);
        t.Field("beaten", &RunSummary::beaten);
    }

    // "1:05.24": minutes, then seconds to a hundredth (the run clock counts steps of 0.02 s).
    static std::string FormatTime(double seconds);
    // `line` with its "{}" replaced by `number`.
    static std::string LevelLine(std::string line, int number);
    // The target times as a line; empty when the level has none.
    static std::string TargetsLine(const MedalTimes& times);

  protected:
    void OnEnable() override { Show(); }
    void Update() override { Show(); }

  private:
    void Show();
};

}  // namespace game
