#pragma once
// One chapter's level panel: a strip of level buttons whose locks fall away as levels are
// finished (a finished level n is the profile key "level" + n), slid so that the furthest open
// level is in view, each finished one showing its best score and best time. A button starts its
// level scene, "level" + n, once it is open. Keys and game controllers start on the furthest
// open level: the strip's button named "Level" + n.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Registry.h"

namespace engine {
class RectTransform;
class Text;
}  // namespace engine

namespace bikeflow {

class LevelSelectMenu : public engine::Component {
  public:
    // The lock images of the chapter's buttons, in order.
    std::vector<engine::Weak<engine::Object>> locks;
    engine::Weak<engine::RectTransform> levelSelectPanel;
    int myChapter = 1;
    // The best score and time of each button's level, by the buttons' order; the first is of
    // level `firstLevel`.
    std::vector<engine::Weak<engine::Text>> records;
    int firstLevel = 1;

    static void Describe(engine::TypeBuilder<LevelSelectMenu>& t);

    // Where the panel goes once level n of the chapter is finished; null for a level the
    // chapter does not list.
    static const float* PanelXFor(int chapter, int finishedLevel);

    void selectLevel(int level);

    int CanLoadLevel() const { return canLoadLevel; }

  protected:
    void Start() override;

  private:
    void ShowRecords() const;
    void FocusLevel(int level);

    int canLoadLevel = 0;
};

}  // namespace bikeflow
