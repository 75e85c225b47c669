#pragma once
// The way one level (or one section of the course) is driven: from its start point to its
// finish. When the scene loads it checks that the finish lies ahead of the start; the load fails
// with an error that names the level and both points.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Registry.h"

namespace game {

class LevelRoute : public engine::Component {
  public:
    engine::Weak<engine::Object> start;
    engine::Weak<engine::Object> finish;

    static void Describe(engine::TypeBuilder<LevelRoute>& t) {
        t.Field("start", &LevelRoute::start);
        t.Field("finish", &LevelRoute::finish);
        t.Check(&LevelRoute::CheckRoute);
    }

    void CheckRoute(const engine::LoadContext& ctx, const std::string& at) const;

    // Whether a finish at x `finish` lies ahead of a start at x `start`, as a level's must.
    static bool FinishAhead(float start, float finish) { return finish > start; }
};

}  // namespace game
