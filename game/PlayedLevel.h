#pragma once
// The level scene's place for a level that is none of its own (LevelToPlay): its start and
// finish points are in the scene; building a level document here moves them to the level's and
// adds its parts and scenery, each built as the vehicle comes near as the scene's own levels'
// are.
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Registry.h"

namespace game {

struct LevelDocument;

class PlayedLevel : public engine::Component {
  public:
    engine::Weak<engine::Object> start;
    engine::Weak<engine::Object> finish;

    static void Describe(engine::TypeBuilder<PlayedLevel>& t) {
        t.Field("start", &PlayedLevel::start);
        t.Field("finish", &PlayedLevel::finish);
    }

    // Builds `level` while this object is not yet in play; the background picture of its
    // theme, or nullopt with `why` naming `shownName`, the place and the fault when it cannot
    // be built.
    std::optional<int> Build(const LevelDocument& level, const std::string& shownName,
                             std::optional<float> driveFrom, std::string& why);
};

}  // namespace game
