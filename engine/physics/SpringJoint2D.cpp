/*
 * Makes a Box2D distance joint between two bodies and writes the component's fields onto it.
 * Create builds the joint from world anchors, and Sync sets its length, limits, stiffness and
 * damping from the current fields.
 */
#include "engine/physics/SpringJoint2D.h"

#include <box2d/box2d.h>

#include <cfloat>

#include "engine/physics/Box2DConvert.h"

namespace engine {

void SpringJoint2D::Describe(TypeBuilder<SpringJoint2D>& t) {
    DescribeCommon(t);
    t.Field("distance", &SpringJoint2D::distance, kAnyLength);
    t.Field("autoConfigureDistance", &SpringJoint2D::autoConfigureDistance);
    t.Field("frequency", &SpringJoint2D::frequency, kPhysicsAmount);
    t.Field("dampingRatio", &SpringJoint2D::dampingRatio, kPhysicsAmount);
}

b2Joint* SpringJoint2D::Create(b2Body& own, b2Body& other, Vec2 worldAnchor,
                               Vec2 worldConnectedAnchor) {
    b2DistanceJointDef def;
    def.Initialize(&own, &other, ToB2(worldAnchor), ToB2(worldConnectedAnchor));
    // Initialize has measured the anchors' distance. It must reach the field too, because Sync
    // sets the length from there.
    if (autoConfigureDistance)
        distance = def.length;
    def.collideConnected = enableCollision;
    return own.GetWorld()->CreateJoint(&def);
}

void SpringJoint2D::Sync(b2Joint& joint) {
    auto* spring = static_cast<b2DistanceJoint*>(&joint);
    spring->SetLength(distance);
    if (frequency > 0.f) {
        float stiffness = 0.f;
        float damping = 0.f;
        // The result depends on both bodies' masses, so it fits only the masses they have at this
        // call.
        b2LinearStiffness(stiffness, damping, frequency, dampingRatio, spring->GetBodyA(),
                          spring->GetBodyB());
        // Wide limits leave the length to the spring alone; limits kept from a time as a rod would
        // still bind it.
        spring->SetMinLength(0.f);
        spring->SetMaxLength(FLT_MAX);
        spring->SetStiffness(stiffness);
        spring->SetDamping(damping);
    } else {
        // No spring: a rigid rod.
        spring->SetMinLength(distance);
        spring->SetMaxLength(distance);
        spring->SetStiffness(0.f);
        spring->SetDamping(0.f);
    }
}

}  // namespace engine
