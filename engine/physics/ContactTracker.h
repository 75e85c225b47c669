#pragma once
// Collects Box2D's contact notices while the world steps (when nothing may change it) and
// delivers them as callbacks afterwards, when anything may.
#include <box2d/box2d.h>

#include <cstdint>
#include <vector>

#include "engine/core/Weak.h"
#include "engine/physics/Collision2D.h"

namespace engine {

class Collider2D;

class ContactTracker : public b2ContactListener {
  public:
    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;

    // Marks the start of a step: pairs that begin in it get an enter and no stay.
    void NewStep() { ++step_; }
    // Enters and exits in the order they happened, then a stay for every pair still touching
    // that did not just begin and has a body awake.
    void Deliver();
    // Only the enters and exits waiting (those of removals between steps).
    void DeliverEvents();

    bool Touching(const Collider2D& a, const Collider2D& b) const;

  private:
    friend class Collision2D;

    enum class Kind { Enter, Stay, Exit };
    // Two colliders touching through one or more Box2D contacts (one per chain segment).
    struct Pair {
        Collider2D* a;
        Collider2D* b;
        b2Body* bodyA;
        b2Body* bodyB;
        bool trigger;
        std::uint64_t beganInStep;
        int touching;  // Box2D contacts touching
    };
    // Enters and exits wait in order; they hold weak handles, since an exit may outlive its
    // collider's component.
    struct Event {
        Kind kind;
        bool trigger;
        Weak<Collider2D> a;
        Weak<Collider2D> b;
        // For an enter: b's velocity relative to a's as they met, before the solver acted.
        Vec2 impactVelocity;
    };
    // Stays hold plain pointers: a pair only exists while both its colliders are in the world.
    struct Stay {
        Collider2D* a;
        Collider2D* b;
        std::size_t index;  // in pairs_, while no pair has been removed since
    };
    // The collision being delivered, for working out its points when a callback asks.
    struct Delivery {
        Collider2D* a = nullptr;
        Collider2D* b = nullptr;
        b2Body* bodyA = nullptr;
        b2Body* bodyB = nullptr;
        bool touching = false;
        bool hasImpact = false;
        Vec2 impactVelocity;
    };

    Pair* FindPair(const Collider2D* a, const Collider2D* b);
    const Pair* FindPair(const Collider2D* a, const Collider2D* b) const;
    void Dispatch(Kind kind, bool trigger, Collider2D& a, Collider2D& b, const Pair* pair,
                  const Vec2* impactVelocity);
    // Sets up both sides' views of a collision; their points wait until asked for.
    void Prepare(Collider2D& a, Collider2D& b, const Pair* pair, const Vec2* impactVelocity);
    // Works out the points and relative velocity of the collision being delivered, for both
    // sides from a single pass over its contacts.
    void Fill();
    static void DeliverTo(Kind kind, bool trigger, Collider2D& self, Collider2D& other,
                          const Collision2D& collision);

    std::vector<Pair> pairs_;
    std::vector<Event> events_;
    std::vector<Stay> stays_;
    std::uint64_t removals_ = 0;  // pairs removed so far
    Delivery delivery_;
    // Reused, so delivery does not allocate: as seen by a, and as seen by b.
    Collision2D seenByA_;
    Collision2D seenByB_;
    std::uint64_t step_ = 0;
};

}  // namespace engine
