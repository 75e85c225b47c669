#include "engine/physics/Physics2D.h"

#include <box2d/box2d.h>

#include <atomic>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/Box2DConvert.h"
#include "engine/physics/ContactTracker.h"
#include "engine/physics/PhysicsRecords.h"

// Box2D times every part of every step for a profile we never read, asking the clock twenty
// times a step (about 5 % of a headless run). These stand in for its timer: the program's own
// definitions come before the library's, so its steps call these and the profile stays at 0.
b2Timer::b2Timer() {}
void b2Timer::Reset() {}
float b2Timer::GetMilliseconds() const {
    return 0.f;
}

namespace engine {

Physics2D::Physics2D(PhysicsSettings settings)
    : settings_(settings),
      world_(std::make_unique<b2World>(ToB2(settings.gravity))),
      contacts_(std::make_unique<ContactTracker>()) {
    world_->SetContactListener(contacts_.get());
    world_->SetContinuousPhysics(settings.continuousPhysics);
    b2BodyDef def;
    // A default b2BodyDef gives a static body at the origin. Joints without a connected body are
    // made against it.
    ground_ = world_->CreateBody(&def);
}

Physics2D::Physics2D(const ProjectSettings& project)
    : Physics2D(PhysicsSettings::FromProject(project)) {}

Physics2D::~Physics2D() {
    // The world holds a plain pointer to the tracker. Clearing it here means the order in which
    // the two members are destroyed does not matter.
    world_->SetContactListener(nullptr);
}

Physics2D* Physics2D::Find(Engine& engine) {
    Physics2D* physics = engine.GetSystem<Physics2D>();
    // The flag is shared by every engine in the process, so the error is logged once however many
    // components ask.
    static std::atomic<bool> reported{false};
    if (!physics && !reported.exchange(true))
        Log::Error("Physics components are in use but the engine has no Physics2D system");
    return physics;
}

void Physics2D::SetGravity(Vec2 gravity) {
    settings_.gravity = gravity;
    world_->SetGravity(ToB2(gravity));
}

bool Physics2D::Touching(const Collider2D& a, const Collider2D& b) const {
    return contacts_->Touching(a, b);
}

void Physics2D::FixedStep(Engine& engine) {
    const float dt = engine.GetTime().fixedDeltaTime;
    TakeChanges(dt, engine.DestroysPending());
    AddWaiting();
    contacts_->NewStep();
    world_->Step(dt, settings_.velocityIterations, settings_.positionIterations);
    EndKinematicMoves();
    WritePoses();
    contacts_->Deliver();
}

void Physics2D::BeforeDestroys(Engine& engine) {
    if (engine.DestroysPending())
        RemoveDestroyed();
    contacts_->DeliverEvents();
}

}  // namespace engine
