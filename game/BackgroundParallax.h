#pragma once
// A background layer that drifts with the main camera by its own gain, for depth.
#include "engine/core/Component.h"
#include "engine/core/Registry.h"
#include "engine/core/Vec2.h"

namespace game {

class BackgroundParallax : public engine::Component {
  public:
    float parallaxScale = 0.f;
    float parallaxReductionFactor = 0.f;
    // Easing rate toward the goal, per second.
    float smoothing = 0.f;

    static void Describe(engine::TypeBuilder<BackgroundParallax>& t) {
        t.Field("parallaxScale", &BackgroundParallax::parallaxScale);
        t.Field("parallaxReductionFactor", &BackgroundParallax::parallaxReductionFactor);
        t.Field("smoothing", &BackgroundParallax::smoothing);
    }

    // Where a layer at `layer` goes in one step of `seconds` while the camera moved by
    // `cameraMove`. The goal is measured from the layer's present position, so whatever the
    // easing does not reach in this step is dropped rather than carried into the next.
    engine::Vec2 Step(engine::Vec2 layer, engine::Vec2 cameraMove, float seconds) const;

  protected:
    void Awake() override;
    void Start() override;
    void FixedUpdate() override;

  private:
    engine::Weak<engine::Object> cam;
    engine::Vec2 previousCamPos;
};

}  // namespace game
