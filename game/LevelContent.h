#pragma once
// What a level holds besides its start and finish points (its ground, set pieces, pickups and
// scenery), built from a prefab when the level first comes into play. The level scene carries
// every level; only the one being played is built, so the scene loads quickly however many
// levels it carries. Building checks the content (see LevelLayout); a fault is logged with the
// file, the place and the problem, and the level stays empty.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Registry.h"

namespace game {

class LevelContent : public engine::Component {
  public:
    std::string content;  // prefab path under the data folder

    static void Describe(engine::TypeBuilder<LevelContent>& t) {
        t.Field("content", &LevelContent::content);
    }

  protected:
    void Awake() override;
};

}  // namespace game
