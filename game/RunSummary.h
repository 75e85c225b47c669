#pragma once
// What the player did in this run, on the level's panels: which level is played, the time on the
// run clock, the coins picked up on the course and, on the result panel, the level's reward and
// the doubled reward once it is earned. The figures follow the run while the panel is up; any
// text left empty in the scene is skipped.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Registry.h"
#include "engine/ui/Text.h"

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

    static void Describe(engine::TypeBuilder<RunSummary>& t) {
        t.Field("level", &RunSummary::level);
        t.Field("time", &RunSummary::time);
        t.Field("coins", &RunSummary::coins);
        t.Field("reward", &RunSummary::reward);
        t.Field("doubled", &RunSummary::doubled);
        t.Field("doubledText", &RunSummary::doubledText);
        t.Field("levelLines", &RunSummary::levelLines);
    }

    // "1:05.24": minutes, then seconds to a hundredth (the run clock counts steps of 0.02 s).
    static std::string FormatTime(double seconds);
    // `line` with its "{}" replaced by `number`.
    static std::string LevelLine(std::string line, int number);

  protected:
    void OnEnable() override { Show(); }
    void Update() override { Show(); }

  private:
    void Show();
};

}  // namespace game
