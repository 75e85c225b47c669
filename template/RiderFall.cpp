/*
 * Turns a contact of the rider into a fall in two stages. ComeOff acts at once: it releases
 * joints, marks the bicycle as crashed, points the camera here and makes colliders solid. A
 * routine then asks for the game-over screen after a wait. Trigger and solid contacts can both
 * start this, and more than once, so the fallen flag lets only the first request through;
 * repeating ComeOff just sets the same values again.
 */
#include "template/RiderFall.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/SpringJoint2D.h"
#include "engine/render/FollowCamera.h"
#include "template/BikeController.h"
#include "template/Scene.h"
#include "template/SceneConrtoller.h"

namespace bikeflow {
namespace {

constexpr double kGameOverDelay = 2.0;

// The tags a joint's other end must carry for the joint to be released; a joint to anything else
// stays on.
bool HoldsTheRide(const engine::Object& object) {
    return object.CompareTag("bikebody") || object.CompareTag("pider") ||
           object.CompareTag("player");
}

// Null for a joint with no connected body, which ReleaseJoints leaves as it is.
const engine::Object* ConnectedObject(const engine::Joint2D& joint) {
    const engine::Rigidbody2D* body = joint.connectedBody.Get();
    return body ? &body->GetObject() : nullptr;
}

}  // namespace

void RiderFall::Describe(engine::TypeBuilder<RiderFall>& t) {
    t.Field("bodyParts", &RiderFall::bodyParts);
    t.Field("riderBodyCollider", &RiderFall::riderBodyCollider);
    t.Field("bikeBodyCollider", &RiderFall::bikeBodyCollider);
    t.Field("arm", &RiderFall::arm);
    t.Field("riderBody", &RiderFall::riderBody);
    t.Field("legFront", &RiderFall::legFront);
    t.Field("legBack", &RiderFall::legBack);
    t.Field("pider", &RiderFall::pider);
    t.Field("bikeBody", &RiderFall::bikeBody);
    t.Field("bikeController", &RiderFall::bikeController);
}

void RiderFall::Start() {
    cam = FindTagged<engine::FollowCamera>(GetEngine(), "cameholder");
}

void RiderFall::ReleaseJoints(engine::Object& part) {
    for (engine::HingeJoint2D* joint : part.GetComponents<engine::HingeJoint2D>()) {
        const engine::Object* connected = ConnectedObject(*joint);
        if (!connected || !HoldsTheRide(*connected))
            continue;
        // These two kinds of hinge stay on, so the crank remains on the frame and the limbs on
        // each other. A "player" part hinged to the "bikebody" matches neither and is let go. The
        // test looks from the part that owns the hinge, so the owner's tag matters as well as the
        // connected one's.
        const bool crankOnFrame = part.CompareTag("pider") && connected->CompareTag("bikebody");
        const bool limbOnLimb = part.CompareTag("player") && connected->CompareTag("player");
        if (!crankOnFrame && !limbOnLimb)
            joint->SetEnabled(false);
    }
    // Springs have no such exceptions: one between two "player" parts is released too.
    for (engine::SpringJoint2D* spring : part.GetComponents<engine::SpringJoint2D>())
        if (const engine::Object* connected = ConnectedObject(*spring);
            connected && HoldsTheRide(*connected))
            spring->SetEnabled(false);
}

void RiderFall::ComeOff() {
    for (const engine::Weak<engine::Object>* part :
         {&arm, &legFront, &legBack, &riderBody, &pider, &bikeBody})
        if (engine::Object* object = part->Get())
            ReleaseJoints(*object);
    if (bikeController)
        bikeController->setCrashed(true);
    if (cam)
        cam->SetTarget(&GetObject());
    // A trigger only reports overlaps; as solid colliders the rider's body and the frame can come
    // to rest on the ground.
    if (riderBodyCollider)
        riderBodyCollider->isTrigger = false;
    if (bikeBodyCollider)
        bikeBodyCollider->isTrigger = false;
}

void RiderFall::OnTriggerEnter2D(engine::Collider2D& other) {
    // A loop is missing here on purpose of the tags tested: touching one through a trigger is no
    // fall, while a solid contact with it is.
    const engine::Object& hit = other.GetObject();
    if (!hit.CompareTag("ground") && !hit.CompareTag("box"))
        return;
    ComeOff();
    sceneController = FindTagged<SceneConrtoller>(GetEngine(), "gamemnu");
    if (sceneController)
        sceneController->stopTimer();
    StartRoutine(GameOverSoon());
}

void RiderFall::OnCollisionEnter2D(const engine::Collision2D& collision) {
    if (!collision.CompareTag("ground") && !collision.CompareTag("box") &&
        !collision.CompareTag("loop"))
        return;
    ComeOff();
    // Done for a solid contact alone; a fall through the trigger leaves these parts as they are.
    for (const engine::Weak<engine::BoxCollider2D>& part : bodyParts)
        if (part)
            part->isTrigger = false;
    StartRoutine(GameOverSoon());
}

engine::Routine RiderFall::GameOverSoon() {
    co_await engine::Wait(kGameOverDelay);
    RequestGameOver();
}

void RiderFall::RequestGameOver() {
    if (fallen)
        return;
    // Set before the lookup, so a missing controller is logged once. With contacts at 0 s and 0.5
    // s the routines wake at 2 s and 2.5 s, and the second returns above.
    fallen = true;
    // A solid contact can come before any fall through a trigger, which is what finds the
    // scene controller; the request then finds it the same way.
    if (!sceneController)
        sceneController = FindTagged<SceneConrtoller>(GetEngine(), "gamemnu");
    if (sceneController)
        sceneController->showGameOver(true);
    else
        engine::Log::ErrorLine("RiderFall on '", GetObject().Path(),
                               "': no SceneConrtoller on an object tagged 'gamemnu'");
}

}  // namespace bikeflow
