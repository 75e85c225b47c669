#pragma once
// Keeps its object (a camera, or the rig a camera frames) on a target: every physics step it
// closes a share of the way to the target's position plus `offset`, so the view glides after
// whatever it is pointed at. The target may change at any time, and the view glides over to the
// new one; with no target, or one that is gone, the object stays where it is.
#include "engine/core/Component.h"
#include "engine/core/Registry.h"
#include "engine/core/Vec2.h"

namespace engine {

class FollowCamera : public Component {
  public:
    Weak<Object> target;
    Vec2 offset;
    // How fast the view catches up: the share of the remaining way closed per second is
    // 1 - e^-damping. 0 or less puts the view on the target at once.
    float damping = 5.f;

    static void Describe(TypeBuilder<FollowCamera>& t) {
        t.Field("target", &FollowCamera::target);
        t.Field("offset", &FollowCamera::offset);
        t.Field("damping", &FollowCamera::damping);
    }

    void SetTarget(Object* newTarget) { target = newTarget; }
    Object* Target() const { return target.Get(); }

    // Where the view goes in one step of `seconds` from `from` toward `goal`.
    static Vec2 Approach(Vec2 from, Vec2 goal, float damping, float seconds);

  protected:
    void FixedUpdate() override;
};

}  // namespace engine
