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
    // With `useLayoutCamera` the layer's scene position is where it stands with the camera at
    // `layoutCamera`: it starts from there, wherever the camera is by the time it starts (the
    // level camera jumps to the vehicle before some layers start and after others).
    bool useLayoutCamera = false;
    engine::Vec2 layoutCamera;

    static void Describe(engine::TypeBuilder<BackgroundParallax>& t) {
        t.Field("parallaxScale", &BackgroundParallax::parallaxScale);
        t.Field("parallaxReductionFactor", &BackgroundParallax::parallaxReductionFactor);
        t.Field("smoothing", &BackgroundParallax::smoothing);
        t.Field("useLayoutCamera", &BackgroundParallax::useLayoutCamera);
        t.Field("layoutCamera", &BackgroundParallax::layoutCamera, engine::kAnyCoordinate);
    }

    // Where a layer at `layer` goes in one step of `seconds` while the camera moved by
    // `cameraMove`. The goal is measured from the layer's present position, so whatever the
    // easing does not reach in this step is dropped rather than carried into the next.
    engine::Vec2 Step(engine::Vec2 layer, engine::Vec2 cameraMove, float seconds) const;
    // The layer's full move for a camera move, before easing.
    engine::Vec2 Follow(engine::Vec2 cameraMove) const;

  protected:
    void Awake() override;
    void Start() override;
    void FixedUpdate() override;

  private:
    engine::Weak<engine::Object> cam;
    engine::Vec2 previousCamPos;
};

}  // namespace game
