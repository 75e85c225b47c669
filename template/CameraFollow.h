#pragma once
// A camera that lets its target stray `xMargin` and `yMargin` from the middle of the view before
// it moves, then catches up at `xSmooth` and `ySmooth` per second, and never leaves the box
// from `minXAndY` to `maxXAndY`.
#include "engine/core/Component.h"
#include "engine/core/Registry.h"
#include "engine/core/Vec2.h"

namespace bikeflow {

class CameraFollow : public engine::Component {
  public:
    float xMargin = 1.f;
    float yMargin = 1.f;
    float xSmooth = 8.f;
    float ySmooth = 8.f;
    engine::Vec2 maxXAndY;
    engine::Vec2 minXAndY;
    engine::Weak<engine::Object> player;

    static void Describe(engine::TypeBuilder<CameraFollow>& t);

    // One step of `seconds` from `camera` toward `target`.
    engine::Vec2 Follow(engine::Vec2 camera, engine::Vec2 target, float seconds) const;

  protected:
    void FixedUpdate() override;
};

}  // namespace bikeflow
