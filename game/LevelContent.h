#pragma once
// Part of what a level holds besides its start and finish points (its ground, set pieces,
// pickups or scenery), built from a prefab. The level scene carries every level; only the one
// being played is built, and of it only what the vehicle comes near: a part with a reach is
// built once the vehicle in play is within `reach` metres of the stretch from `from` to `to`,
// one without as soon as its level comes into play. A built part with a reach leaves the world
// once the vehicle is farther than that from its stretch (driven past, or backed away from),
// keeping what happened to it, and comes back as the vehicle comes within reach again: the world
// then holds only the parts around the vehicle, however far it has driven. Building checks the
// content (see LevelLayout); a fault is logged with the file, the place and the problem, and the
// part stays empty. The vehicle's reach is tested every physics step, so a part joins and leaves
// the world at the same step of a run whatever the frame rate, and a replayed run meets the same
// world.
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Registry.h"
#include "engine/core/Weak.h"

namespace engine {
class Prefab;
}

namespace game {

class LevelContent : public engine::Component {
  public:
    std::string content;  // prefab path under the data folder
    // A prefab built by the game (a level made in the editor) rather than read from `content`.
    std::shared_ptr<engine::Prefab> prefab;
    float from = 0.f;   // world x the part starts at
    float to = 0.f;     // and ends at
    float reach = 0.f;  // 0: built at once

    static void Describe(engine::TypeBuilder<LevelContent>& t) {
        t.Field("content", &LevelContent::content);
        t.Field("from", &LevelContent::from);
        t.Field("to", &LevelContent::to);
        t.Field("reach", &LevelContent::reach);
    }

    bool Built() const { return built_; }
    // How many parts the engine has built so far, of any level: what reads the level looks
    // again when this changes.
    static int PartsBuilt(engine::Engine& engine);

  protected:
    void Awake() override;
    void FixedUpdate() override;

  private:
    // The vehicle in play is within `distance` of the stretch (or there is none to ask).
    bool VehicleWithin(float distance) const;
    void Build();

    bool built_ = false;
    engine::Weak<engine::Object> content_;  // what was built
};

}  // namespace game
