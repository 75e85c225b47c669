#pragma once
// The 2D physics service: one Box2D world for the running game. It keeps a record of every body,
// collider and joint in its world (the components hold a handle to theirs). Each fixed step it
// takes what game code changed (moved objects, written fields, new and removed components),
// steps the world, writes the bodies' poses to their objects and then delivers the contact
// callbacks collected during the step to both objects. Units are metres; angles are degrees.
#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/System.h"
#include "engine/core/Vec2.h"
#include "engine/physics/PhysicsDebugView.h"
#include "engine/physics/PhysicsHandle.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/RaycastHit2D.h"

class b2Body;
class b2World;

namespace engine {

class Collider2D;
class ContactTracker;
class Joint2D;
class Rigidbody2D;
struct BodyRecord;
struct ColliderRecord;
struct JointRecord;

class Physics2D : public System {
  public:
    explicit Physics2D(PhysicsSettings settings = {});
    // Reads the project file's "physics" section; throws DataError on a bad value.
    explicit Physics2D(const ProjectSettings& project);
    ~Physics2D() override;
    Physics2D(const Physics2D&) = delete;
    Physics2D& operator=(const Physics2D&) = delete;

    const PhysicsSettings& Settings() const { return settings_; }
    Vec2 Gravity() const { return settings_.gravity; }
    void SetGravity(Vec2 gravity);

    // --- queries: the world as of the last step, plus colliders enabled since.
    // Every collider with a part inside the circle (touching its rim counts; near misses do not).
    std::vector<Collider2D*> OverlapCircleAll(Vec2 center, float radius,
                                              bool includeTriggers = true);
    // One of them, or null.
    Collider2D* OverlapCircle(Vec2 center, float radius, bool includeTriggers = true);
    // The nearest collider along the ray within `distance`; rays starting inside a collider
    // do not hit it.
    std::optional<RaycastHit2D> Raycast(Vec2 origin, Vec2 direction, float distance = 1e6f,
                                        bool includeTriggers = true);
    // True while the two colliders touch (as a trigger or as a collision).
    bool Touching(const Collider2D& a, const Collider2D& b) const;

    // Shapes, joints and touching contacts, in world coordinates, for the renderer to draw.
    PhysicsDebugView DebugView();

    // The Box2D world itself, for tools and benchmarks; game code goes through the components.
    b2World& World() { return *world_; }

    // --- engine hooks
    // Takes game code's changes, steps the world and delivers the step's contacts.
    void FixedStep(Engine& engine) override;
    // Removes colliders, bodies and joints destroyed since the last step, so their exit
    // callbacks arrive before they are gone.
    void BeforeDestroys(Engine& engine) override;

    // Components find their system here; null (and an error logged once) when the engine has
    // none.
    static Physics2D* Find(Engine& engine);

  private:
    // The components join and leave the world as they are enabled and disabled, and tell of
    // what game code writes.
    friend class Collider2D;
    friend class Joint2D;
    friend class Rigidbody2D;
    template <class Record>
    friend struct PhysicsHandle;

    // --- bodies (Physics2DBodies.cpp)
    void AddBody(Rigidbody2D& body, PhysicsHandle<BodyRecord>& handle);
    void RemoveBody(PhysicsHandle<BodyRecord>& handle);
    // Gives the Box2D body the component's fields.
    void ApplyFields(BodyRecord& record);
    // MovePosition or MoveRotation asked for a move in the next step.
    void AskMove(BodyRecord& record);
    // The mass, centre and inertia from the colliders and the fields.
    void UpdateMass(BodyRecord& record);

    // --- colliders (Physics2DColliders.cpp)
    // The body a collider joins: the nearest simulated one at or above its object.
    static Rigidbody2D* BodyAbove(const Collider2D& collider);
    void AddCollider(Collider2D& collider, PhysicsHandle<ColliderRecord>& handle);
    void RemoveCollider(PhysicsHandle<ColliderRecord>& handle);
    void Reshape(ColliderRecord& record);
    void MarkPending(ColliderRecord& record);
    // Builds the collider's fixtures on the nearest body above it, or on a static body of its
    // own.
    void Attach(ColliderRecord& record);
    void Detach(ColliderRecord& record);
    void WakeAround(const ColliderRecord& record);
    // Gives the fixtures the material of the fields, where it differs.
    void ApplyMaterial(ColliderRecord& record);

    // --- joints (Physics2DJoints.cpp)
    void AddJoint(Joint2D& joint, PhysicsHandle<JointRecord>& handle);
    void RemoveJoint(PhysicsHandle<JointRecord>& handle);
    void MarkPending(JointRecord& record);
    // Takes the Box2D joint out of the world; it waits to be made again.
    void DropJoint(JointRecord& record);
    bool TryCreate(JointRecord& record);

    // --- the step (Physics2DStep.cpp)
    // A component's field was written.
    void Changed(BodyRecord& record);
    void Changed(ColliderRecord& record);
    void Changed(JointRecord& record);
    // Attaches waiting colliders and makes waiting joints.
    void AddWaiting();
    // Takes what game code changed since the last step: written fields, moved objects, the
    // moves asked for and, with destroys waiting, what was destroyed.
    void TakeChanges(float dt, bool destroysPending);
    void TakeBodyChanges(float dt, bool destroysPending);
    void TakeColliderChanges(bool destroysPending);
    void TakeJointChanges(bool destroysPending);
    void StartMove(BodyRecord& record, float dt);
    // Gives kinematic bodies back the velocity a move borrowed for the step.
    void EndKinematicMoves();
    void WritePoses();
    void RemoveDestroyed();

    PhysicsSettings settings_;
    std::unique_ptr<b2World> world_;
    std::unique_ptr<ContactTracker> contacts_;
    b2Body* ground_ = nullptr;  // the world end of joints without a connected body

    std::vector<std::unique_ptr<BodyRecord>> bodies_;
    bool bodiesNeedSort_ = false;
    std::vector<std::unique_ptr<ColliderRecord>> colliders_;
    std::vector<std::unique_ptr<JointRecord>> joints_;
    std::vector<ColliderRecord*> staticColliders_;  // those with a static body of their own
    std::vector<ColliderRecord*> pendingColliders_;
    std::vector<JointRecord*> pendingJoints_;
    // Written since the last step (bodies, looked at every step for their transform, carry a
    // mark only).
    std::vector<ColliderRecord*> changedColliders_;
    std::vector<JointRecord*> changedJoints_;
    // What the step is taking of those.
    std::vector<ColliderRecord*> dueColliders_;
    std::vector<JointRecord*> dueJoints_;
    std::vector<BodyRecord*> kinematicMoves_;  // bodies whose move velocity ends with the step
};

}  // namespace engine
