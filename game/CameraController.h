#pragma once
// The level camera: follows the chosen vehicle at a bounded speed until the finish stops it.
#include "engine/core/Component.h"
#include "engine/core/Registry.h"
#include "engine/core/Vec2.h"

namespace game {

class CameraController : public engine::Component {
  public:
    engine::Weak<engine::Object> target;
    // The greatest distance, in world units per second, the camera closes toward the target.
    float followSpeed = 1.f;
    bool followPlayer = false;
    // Starts over the target rather than where the scene put the camera (one camera serving
    // start points all over the level scene).
    bool startOnTarget = false;

    // The single level camera; the finish stops it through this.
    static inline engine::Weak<CameraController> _camera;

    static void Describe(engine::TypeBuilder<CameraController>& t) {
        t.Field("followSpeed", &CameraController::followSpeed);
        t.Field("startOnTarget", &CameraController::startOnTarget);
    }

    // One follow step from `camera` toward `goal`, `depthGap` apart in depth: at most
    // `maxDistance` along the straight line between them, landing on `goal` when nearer.
    // Measuring across the gap slows the sideways catch-up while the vehicle is near and
    // lets it approach followSpeed when far.
    static engine::Vec2 Follow(engine::Vec2 camera, engine::Vec2 goal, float depthGap,
                               float maxDistance);

  protected:
    void Start() override;
    void FixedUpdate() override;
};

}  // namespace game
