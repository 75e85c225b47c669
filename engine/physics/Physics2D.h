#pragma once
// The 2D physics service: one Box2D world for the running game. Each fixed step it takes what
// game code changed (moved objects, written fields, new and removed components), steps the
// world, writes the bodies' poses to their objects and then delivers the contact callbacks
// collected during the step to both objects. Units are metres; angles are degrees.
#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/System.h"
#include "engine/core/Vec2.h"
#include "engine/physics/PhysicsDebugView.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/RaycastHit2D.h"

class b2Body;
class b2World;

namespace engine {

class Collider2D;
class ContactTracker;
class Joint2D;
class Rigidbody2D;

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
    friend class Rigidbody2D;
    friend class Collider2D;
    friend class Joint2D;

    // Called by the components as they come and go.
    void AddBody(Rigidbody2D& body);
    void RemoveBody(Rigidbody2D& body);
    void AddCollider(Collider2D& collider);
    void RemoveCollider(Collider2D& collider);
    void Reshape(Collider2D& collider);
    void AddJoint(Joint2D& joint);
    void RemoveJoint(Joint2D& joint);

    void Attach(Collider2D& collider);
    void Detach(Collider2D& collider);
    void DropJoint(Joint2D& joint);
    bool TryCreate(Joint2D& joint);
    void MarkPending(Collider2D& collider);
    void MarkPending(Joint2D& joint);
    // Attaches waiting colliders and makes waiting joints.
    void Flush();
    // Takes what game code changed since the last step.
    void TakeChanges(float dt);
    void WritePoses();
    void RemoveDestroyed();
    void WakeAround(Collider2D& collider);
    // Swap-removes `item` from a list whose items know their place in it.
    template <class T>
    static void Unlist(std::vector<T*>& list, T& item);

    PhysicsSettings settings_;
    std::unique_ptr<b2World> world_;
    std::unique_ptr<ContactTracker> contacts_;
    b2Body* ground_ = nullptr;  // the world end of joints without a connected body

    std::vector<Rigidbody2D*> bodies_;
    bool bodiesNeedSort_ = false;
    std::vector<Collider2D*> colliders_;
    std::vector<Joint2D*> joints_;
    std::vector<Collider2D*> pendingColliders_;
    std::vector<Joint2D*> pendingJoints_;
    std::vector<Rigidbody2D*> kinematicMoves_;  // bodies whose move velocity ends with the step
};

}  // namespace engine
