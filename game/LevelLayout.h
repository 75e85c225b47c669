#pragma once
// The layout of one level (or one section of the course): its start and finish points, its
// ground and its pickups. It does nothing while the level is played; when the scene loads it
// checks that the level can be played as laid out, and the load fails with an error that names
// the level and the object at fault.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Registry.h"
#include "engine/physics/EdgeCollider2D.h"

namespace game {

class LevelLayout : public engine::Component {
  public:
    engine::Weak<engine::Object> start;
    engine::Weak<engine::Object> finish;
    engine::Weak<engine::EdgeCollider2D> ground;
    // Each child is a pickup: none may lie in the ground.
    engine::Weak<engine::Object> pickups;

    static void Describe(engine::TypeBuilder<LevelLayout>& t) {
        t.Field("start", &LevelLayout::start);
        t.Field("finish", &LevelLayout::finish);
        t.Field("ground", &LevelLayout::ground);
        t.Field("pickups", &LevelLayout::pickups);
        t.Check(&LevelLayout::CheckLayout);
    }

    void CheckLayout(const engine::LoadContext& ctx, const std::string& at) const;
};

}  // namespace game
