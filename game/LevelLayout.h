#pragma once
// The content of one level laid out on its ground: its pickups. It does nothing while the level is
// played; when the level is built it checks that no pickup lies in the ground, and the build
// fails with an error that names the level and the pickup.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Registry.h"
#include "game/Ground.h"

namespace game {

class LevelLayout : public engine::Component {
  public:
    engine::Weak<Ground> ground;
    // Each child is a pickup: none may lie in the ground.
    engine::Weak<engine::Object> pickups;

    static void Describe(engine::TypeBuilder<LevelLayout>& t) {
        t.Field("ground", &LevelLayout::ground);
        t.Field("pickups", &LevelLayout::pickups);
        t.Check(&LevelLayout::CheckLayout);
    }

    void CheckLayout(const engine::LoadContext& ctx, const std::string& at) const;
};

}  // namespace game
