/*
 * Turns Box2D's begin and end notices into enter, stay and exit callbacks. BeginContact and
 * EndContact keep the list of touching pairs and queue events; Deliver later sends the queue, then
 * the stays, then whatever the stay callbacks queued. Dispatch tells a's side first, then b's, and
 * for a collision first has Prepare set up both views. Fill computes the contact points only when
 * a callback asks or the contact is about to vanish, so delivery_ must describe the current
 * collision until Dispatch ends.
 */
#include "engine/physics/ContactTracker.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {

namespace {

// Relies on each fixture carrying its collider's address as user data.
Collider2D* ColliderOf(b2Fixture* fixture) {
    return reinterpret_cast<Collider2D*>(fixture->GetUserData().pointer);
}

Vec2 ToVec(const b2Vec2& v) {
    return {v.x, v.y};
}

// A collider without fixtures has left the world, so enters and stays no longer apply to it.
bool CanReceive(const Collider2D& c) {
    return c.IsSimulated() && !c.IsDestroyed() && !c.GetObject().IsDestroyed();
}

}  // namespace

ContactTracker::Pair* ContactTracker::FindPair(const Collider2D* a, const Collider2D* b) {
    // Matches either order, because Box2D decides which fixture is A and which is B.
    for (Pair& p : pairs_)
        if ((p.a == a && p.b == b) || (p.a == b && p.b == a))
            return &p;
    return nullptr;
}

const ContactTracker::Pair* ContactTracker::FindPair(const Collider2D* a,
                                                     const Collider2D* b) const {
    return const_cast<ContactTracker*>(this)->FindPair(a, b);
}

bool ContactTracker::Touching(const Collider2D& a, const Collider2D& b) const {
    return FindPair(&a, &b) != nullptr;
}

void ContactTracker::BeginContact(b2Contact* contact) {
    Collider2D* a = ColliderOf(contact->GetFixtureA());
    Collider2D* b = ColliderOf(contact->GetFixtureB());
    if (Pair* p = FindPair(a, b)) {
        // A crate lying across two chain segments has two Box2D contacts but one pair: touching
        // goes from 1 to 2 and no second enter is queued.
        ++p->touching;
        return;
    }
    const bool trigger = contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor();
    b2Body* bodyA = contact->GetFixtureA()->GetBody();
    b2Body* bodyB = contact->GetFixtureB()->GetBody();
    pairs_.push_back({a, b, bodyA, bodyB, trigger, step_, 1});
    Vec2 impact;
    if (!trigger) {
        // Called before the solver, so this is the speed they met with.
        b2WorldManifold m;
        contact->GetWorldManifold(&m);
        // Without a manifold point, B's centre of mass stands in as the place to measure the
        // speed.
        const b2Vec2 at =
            contact->GetManifold()->pointCount > 0 ? m.points[0] : bodyB->GetWorldCenter();
        // B relative to A: if B falls at 5 m/s onto a resting A, the impact is (0, -5).
        impact = ToVec(bodyB->GetLinearVelocityFromWorldPoint(at) -
                       bodyA->GetLinearVelocityFromWorldPoint(at));
    }
    events_.push_back({Kind::Enter, trigger, a, b, impact});
}

void ContactTracker::EndContact(b2Contact* contact) {
    Collider2D* a = ColliderOf(contact->GetFixtureA());
    Collider2D* b = ColliderOf(contact->GetFixtureB());
    // A callback is taking away the collision being delivered: its points are worked out now,
    // while its contacts are still there, for the side that has not been told yet.
    if (seenByA_.source_ && !seenByA_.filled_ &&
        ((delivery_.a == a && delivery_.b == b) || (delivery_.a == b && delivery_.b == a)))
        Fill();
    Pair* p = FindPair(a, b);
    // Only the last contact to end closes the pair: with two contacts, the first end leaves
    // touching at 1 and returns, the second brings it to 0 and queues the exit.
    if (!p || --p->touching > 0)
        return;
    events_.push_back({Kind::Exit, p->trigger, a, b, {}});
    *p = pairs_.back();
    pairs_.pop_back();
    // Filling the gap with the last pair changes that pair's index, so this count tells Deliver
    // that the indices in stays_ can no longer be relied on.
    ++removals_;
}

void ContactTracker::Deliver() {
    // Stays are chosen before any callback runs, so a pair that an enter callback creates does not
    // get a stay in the same delivery.
    stays_.clear();
    for (std::size_t i = 0; i < pairs_.size(); ++i) {
        const Pair& p = pairs_[i];
        // Like Box2D itself, a pair at rest (no body awake) stays quiet until something moves.
        if (p.beganInStep != step_ && (p.bodyA->IsAwake() || p.bodyB->IsAwake()))
            stays_.push_back({p.a, p.b, i});
    }
    const std::uint64_t removals = removals_;
    DeliverEvents();
    // Callbacks may add and remove pairs; a stay is only delivered while its pair remains.
    for (const Stay& s : stays_) {
        // New pairs are appended and leave earlier indices alone, so the saved index holds until a
        // removal; after one, the pair is searched for and may be gone.
        const Pair* pair = removals == removals_ ? &pairs_[s.index] : FindPair(s.a, s.b);
        if (pair && CanReceive(*s.a) && CanReceive(*s.b))
            Dispatch(Kind::Stay, pair->trigger, *s.a, *s.b, pair, nullptr);
    }
    // Sends the events queued by the stay callbacks now instead of leaving them for the next
    // delivery.
    DeliverEvents();
}

void ContactTracker::DeliverEvents() {
    // Callbacks may queue more events (exits of what they removed); those are delivered too.
    for (std::size_t i = 0; i < events_.size(); ++i) {
        // Copied, because a callback that queues another event can make events_ reallocate.
        const Event event = events_[i];
        Collider2D* a = event.a.Get();
        Collider2D* b = event.b.Get();
        // A weak handle comes back null once its collider is gone, and then neither side is told.
        if (!a || !b)
            continue;
        // Exits skip the CanReceive test: a collider just taken out of the world has no fixtures
        // left, yet both sides still need to hear that the contact ended.
        if (event.kind == Kind::Exit) {
            Dispatch(Kind::Exit, event.trigger, *a, *b, nullptr, nullptr);
        } else if (CanReceive(*a) && CanReceive(*b)) {
            // FindPair returns null when the contact has already ended; the enter still goes out,
            // without points but with its impact velocity.
            Dispatch(event.kind, event.trigger, *a, *b, FindPair(a, b), &event.impactVelocity);
        }
    }
    events_.clear();
}

void ContactTracker::Dispatch(Kind kind, bool trigger, Collider2D& a, Collider2D& b,
                              const Pair* pair, const Vec2* impactVelocity) {
    if (!trigger)
        Prepare(a, b, pair, impactVelocity);
    // Removal is deferred to the end of the frame, so both stay valid through a's callbacks
    // whatever those do; what they change shows from the next delivery on.
    DeliverTo(kind, trigger, a, b, seenByA_);
    DeliverTo(kind, trigger, b, a, seenByB_);
    // Ends the lazy window: with source_ null, a later Contacts() call computes nothing and
    // EndContact no longer takes this collision for the one being delivered.
    seenByA_.source_ = seenByB_.source_ = nullptr;
}

void ContactTracker::Prepare(Collider2D& a, Collider2D& b, const Pair* pair,
                             const Vec2* impactVelocity) {
    delivery_.a = &a;
    delivery_.b = &b;
    // When this is false, bodyA and bodyB keep values from an earlier delivery, so Fill must test
    // it before using them.
    delivery_.touching = pair != nullptr;
    // The bodies are copied instead of keeping the pair pointer, since callbacks can grow or
    // reorder pairs_.
    if (pair) {
        // The pair may list them the other way round.
        const bool same = pair->a == &a;
        delivery_.bodyA = same ? pair->bodyA : pair->bodyB;
        delivery_.bodyB = same ? pair->bodyB : pair->bodyA;
    }
    delivery_.hasImpact = impactVelocity != nullptr;
    if (impactVelocity)
        delivery_.impactVelocity = *impactVelocity;

    Collision2D& ca = seenByA_;
    ca.collider = &b;
    ca.otherCollider = &a;
    ca.rigidbody = b.AttachedRigidbody();
    ca.otherRigidbody = a.AttachedRigidbody();
    ca.object = &b.GetObject();

    Collision2D& cb = seenByB_;
    cb.collider = &a;
    cb.otherCollider = &b;
    cb.rigidbody = ca.otherRigidbody;
    cb.otherRigidbody = ca.rigidbody;
    cb.object = &a.GetObject();

    for (Collision2D* c : {&ca, &cb}) {
        c->source_ = this;
        c->filled_ = false;
        c->contacts_.clear();
    }
}

void ContactTracker::Fill() {
    Collision2D& ca = seenByA_;
    Collision2D& cb = seenByB_;
    // Both sides are marked at once because this single pass fills both; a request from the second
    // side then reuses the result.
    ca.filled_ = cb.filled_ = true;
    const Delivery& d = delivery_;
    if (d.touching) {
        // A static body's list holds everything resting on it; the other one's is short.
        const bool fromA = d.bodyA->GetType() != b2_staticBody;
        b2Body* from = fromA ? d.bodyA : d.bodyB;
        const b2Body* to = fromA ? d.bodyB : d.bodyA;
        for (b2ContactEdge* e = from->GetContactList(); e; e = e->next) {
            b2Contact* contact = e->contact;
            const b2Manifold* manifold = contact->GetManifold();
            if (e->other != to || !contact->IsTouching() || manifold->pointCount == 0)
                continue;
            // Two bodies can touch through several colliders of a compound, so matching the bodies
            // is not enough.
            const Collider2D* fa = ColliderOf(contact->GetFixtureA());
            const Collider2D* fb = ColliderOf(contact->GetFixtureB());
            if (!((fa == d.a && fb == d.b) || (fa == d.b && fb == d.a)))
                continue;
            b2WorldManifold world;
            contact->GetWorldManifold(&world);
            // Box2D's normal points from fixture A to B; a's view wants it from b toward a.
            const float sign = fa == d.a ? -1.f : 1.f;
            for (int i = 0; i < manifold->pointCount; ++i)
                ca.contacts_.push_back({ToVec(world.points[i]), ToVec(world.normal) * sign,
                                        world.separations[i], manifold->points[i].normalImpulse});
        }
    }
    if (d.hasImpact) {
        ca.relativeVelocity_ = d.impactVelocity;
    } else {
        // Without an impact velocity, the bodies' present motion is used: at the first point if
        // there is one, else their plain linear velocities. A missing body counts as standing
        // still.
        const bool atPoint = !ca.contacts_.empty();
        const Vec2 at = atPoint ? ca.contacts_.front().point : Vec2{};
        const auto velocity = [&](const Rigidbody2D* r) {
            return !r ? Vec2{} : atPoint ? r->PointVelocity(at) : r->Velocity();
        };
        ca.relativeVelocity_ = velocity(ca.rigidbody) - velocity(ca.otherRigidbody);
    }
    // The receiver's side sees everything reversed: if a sees b approach at (0, -5), b sees a
    // approach at (0, 5).
    cb.relativeVelocity_ = -ca.relativeVelocity_;
    cb.contacts_.assign(ca.contacts_.begin(), ca.contacts_.end());
    for (ContactPoint2D& p : cb.contacts_)
        p.normal = -p.normal;
}

void ContactTracker::DeliverTo(Kind kind, bool trigger, Collider2D& self, Collider2D& other,
                               const Collision2D& collision) {
    static constexpr Component::Callback kCallbacks[2][3] = {
        {Component::kCollisionEnter, Component::kCollisionStay, Component::kCollisionExit},
        {Component::kTriggerEnter, Component::kTriggerStay, Component::kTriggerExit}};
    // The row is 0 for collisions and 1 for triggers, and the column is the Kind value, so the
    // table must keep the order Enter, Stay, Exit.
    const Component::Callback callback = kCallbacks[trigger][static_cast<int>(kind)];
    Object* targets[2] = {&self.GetObject(), nullptr};
    // A collider on a child object also reports to the object holding its body; when both are the
    // same object, it is told only once.
    if (Rigidbody2D* body = self.AttachedRigidbody(); body && &body->GetObject() != targets[0])
        targets[1] = &body->GetObject();
    for (Object* target : targets) {
        if (!target || target->IsDestroyed())
            continue;
        // By index: callbacks may add components.
        for (std::size_t i = 0; i < target->Components().size(); ++i) {
            Component& c = *target->Components()[i];
            // Tested again for each component, as an earlier callback in this loop may have
            // disabled or destroyed it.
            if (!c.IsActiveAndEnabled() || c.IsDestroyed() || c.LeavesEmpty(callback))
                continue;
            switch (kind) {
                case Kind::Enter:
                    trigger ? c.OnTriggerEnter2D(other) : c.OnCollisionEnter2D(collision);
                    break;
                case Kind::Stay:
                    trigger ? c.OnTriggerStay2D(other) : c.OnCollisionStay2D(collision);
                    break;
                case Kind::Exit:
                    trigger ? c.OnTriggerExit2D(other) : c.OnCollisionExit2D(collision);
                    break;
            }
        }
    }
}

}  // namespace engine
