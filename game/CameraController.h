#pragma once
// The level camera: follows the chosen vehicle at a bounded speed until the finish stops it. It
// aims a little ahead of and above the vehicle, so the road ahead is in the picture, and frames
// a stretch that asks for it (a loop) whole, with a wider view, while the vehicle is there.
#include <optional>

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
    // Where the camera aims, from the vehicle; and further ahead by the vehicle's speed times
    // `lookAhead` seconds, up to `maxLookAhead` metres, so a fast run sees further down the road.
    engine::Vec2 offset;
    float lookAhead = 0.f;
    float maxLookAhead = 0.f;

    // The single level camera; the finish stops it through this.
    static inline engine::Weak<CameraController> _camera;

    // How far along the road the level camera stands (world x), when there is one: what the
    // scenery of a course's stretch goes by.
    static std::optional<float> RoadX();

    static void Describe(engine::TypeBuilder<CameraController>& t) {
        t.Field("followSpeed", &CameraController::followSpeed);
        t.Field("startOnTarget", &CameraController::startOnTarget);
        t.Field("offset", &CameraController::offset, engine::kAnyCoordinate);
        t.Field("lookAhead", &CameraController::lookAhead, engine::kAnyLength);
        t.Field("maxLookAhead", &CameraController::maxLookAhead, engine::kAnyLength);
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

  private:
    // Where the camera wants to be, and the view size it wants, for the vehicle where it is.
    engine::Vec2 Goal(engine::Vec2 vehicle, float* viewSize) const;

    float viewSize_ = 0.f;  // the scene's view size, away from any zone
    float lead_ = 0.f;      // metres of look-ahead now, eased toward what the speed asks
};

}  // namespace game
