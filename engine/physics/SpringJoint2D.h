#pragma once
// A spring that keeps the two anchors `distance` apart. Frequency 0 makes it a rigid rod.
#include "engine/physics/Joint2D.h"

namespace engine {

class SpringJoint2D : public Joint2D {
  public:
    // Metres; with autoConfigureDistance it is the anchors' distance when the joint is made.
    Field<float> distance{&handle_, 1.f};
    bool autoConfigureDistance = true;
    Field<float> frequency{&handle_, 1.f};  // Hz
    Field<float> dampingRatio{&handle_, 0.f};

    static void Describe(TypeBuilder<SpringJoint2D>& t);

    b2Joint* Create(b2Body& own, b2Body& other, Vec2 worldAnchor,
                    Vec2 worldConnectedAnchor) override;
    void Sync(b2Joint& joint) override;
};

}  // namespace engine
