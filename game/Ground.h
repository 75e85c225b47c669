#pragma once
// The ground of a level: one line that is both drawn (the TerrainStrip on its object) and
// driven on (the EdgeCollider2D beside it). The scene data holds the line once; the ground hands
// it to both when the level comes into play, before either is in the world.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Registry.h"
#include "engine/core/Vec2.h"

namespace game {

class Ground : public engine::Component {
  public:
    std::vector<engine::Vec2> surface;  // local points, left to right

    static void Describe(engine::TypeBuilder<Ground>& t) { t.Field("surface", &Ground::surface); }

  protected:
    void Awake() override;
};

}  // namespace game
