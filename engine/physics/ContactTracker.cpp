#include "engine/physics/ContactTracker.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {

namespace {

Collider2D* ColliderOf(b2Fixture* fixture) {
    return reinterpret_cast<Collider2D*>(fixture->GetUserData().pointer);
}

Vec2 ToVec(const b2Vec2& v) {
    return {v.x, v.y};
}

bool CanReceive(const Collider2D& c) {
    return c.IsSimulated() && !c.IsDestroyed() && !c.GetObject().IsDestroyed();
}

}  // namespace

ContactTracker::Pair* ContactTracker::FindPair(const Collider2D* a, const Collider2D* b) {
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
        p->contacts.push_back(contact);
        return;
    }
    const bool trigger = contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor();
    pairs_.push_back({a, b, trigger, step_, {contact}});
    Vec2 impact;
    if (!trigger) {
        // Called before the solver, so this is the speed they met with.
        b2WorldManifold m;
        contact->GetWorldManifold(&m);
        const b2Vec2 at = contact->GetManifold()->pointCount > 0
                              ? m.points[0]
                              : contact->GetFixtureB()->GetBody()->GetWorldCenter();
        impact = ToVec(contact->GetFixtureB()->GetBody()->GetLinearVelocityFromWorldPoint(at) -
                       contact->GetFixtureA()->GetBody()->GetLinearVelocityFromWorldPoint(at));
    }
    events_.push_back({Kind::Enter, trigger, a, b, impact});
}

void ContactTracker::EndContact(b2Contact* contact) {
    Collider2D* a = ColliderOf(contact->GetFixtureA());
    Collider2D* b = ColliderOf(contact->GetFixtureB());
    Pair* p = FindPair(a, b);
    if (!p)
        return;
    std::erase(p->contacts, contact);
    if (!p->contacts.empty())
        return;
    events_.push_back({Kind::Exit, p->trigger, a, b, {}});
    *p = std::move(pairs_.back());
    pairs_.pop_back();
}

void ContactTracker::Deliver() {
    stays_.clear();
    for (const Pair& p : pairs_) {
        if (p.beganInStep == step_)
            continue;
        // Like Box2D itself, a pair at rest (no body awake) stays quiet until something moves.
        const bool awake = std::any_of(p.contacts.begin(), p.contacts.end(), [](b2Contact* c) {
            return c->GetFixtureA()->GetBody()->IsAwake() || c->GetFixtureB()->GetBody()->IsAwake();
        });
        if (awake)
            stays_.emplace_back(p.a, p.b);
    }
    DeliverEvents();
    // Callbacks may add and remove pairs; a stay is only delivered while its pair remains.
    for (const auto& [a, b] : stays_)
        if (const Pair* pair = FindPair(a, b); pair && CanReceive(*a) && CanReceive(*b))
            Dispatch(Kind::Stay, pair->trigger, *a, *b, pair, nullptr);
    DeliverEvents();
}

void ContactTracker::DeliverEvents() {
    // Callbacks may queue more events (exits of what they removed); those are delivered too.
    for (std::size_t i = 0; i < events_.size(); ++i) {
        const Event event = events_[i];
        Collider2D* a = event.a.Get();
        Collider2D* b = event.b.Get();
        if (!a || !b)
            continue;
        if (event.kind == Kind::Exit) {
            Dispatch(Kind::Exit, event.trigger, *a, *b, nullptr, nullptr);
        } else if (CanReceive(*a) && CanReceive(*b)) {
            Dispatch(event.kind, event.trigger, *a, *b, FindPair(a, b), &event.impactVelocity);
        }
    }
    events_.clear();
}

void ContactTracker::Dispatch(Kind kind, bool trigger, Collider2D& a, Collider2D& b,
                              const Pair* pair, const Vec2* impactVelocity) {
    if (!trigger)
        FillCollisions(a, b, pair, impactVelocity);
    // Removal is deferred to the end of the frame, so both stay valid through a's callbacks
    // whatever those do; what they change shows from the next delivery on.
    DeliverTo(kind, trigger, a, b, seenByA_);
    DeliverTo(kind, trigger, b, a, seenByB_);
}

void ContactTracker::FillCollisions(Collider2D& a, Collider2D& b, const Pair* pair,
                                    const Vec2* impactVelocity) {
    Collision2D& ca = seenByA_;
    ca.collider = &b;
    ca.otherCollider = &a;
    ca.rigidbody = b.AttachedRigidbody();
    ca.otherRigidbody = a.AttachedRigidbody();
    ca.object = &b.GetObject();
    ca.contacts.clear();
    if (pair) {
        for (b2Contact* contact : pair->contacts) {
            const b2Manifold* manifold = contact->GetManifold();
            if (manifold->pointCount == 0)
                continue;
            b2WorldManifold world;
            contact->GetWorldManifold(&world);
            // Box2D's normal points from fixture A to B; a's view wants it from b toward a.
            const float sign = ColliderOf(contact->GetFixtureA()) == &a ? -1.f : 1.f;
            for (int i = 0; i < manifold->pointCount; ++i)
                ca.contacts.push_back({ToVec(world.points[i]), ToVec(world.normal) * sign,
                                       world.separations[i], manifold->points[i].normalImpulse});
        }
    }
    if (impactVelocity) {
        ca.relativeVelocity = *impactVelocity;
    } else {
        const Rigidbody2D* ra = a.AttachedRigidbody();
        const Rigidbody2D* rb = b.AttachedRigidbody();
        const bool atPoint = !ca.contacts.empty();
        const Vec2 at = atPoint ? ca.contacts.front().point : Vec2{};
        const auto velocity = [&](const Rigidbody2D* r) {
            return !r ? Vec2{} : atPoint ? r->PointVelocity(at) : r->Velocity();
        };
        ca.relativeVelocity = velocity(rb) - velocity(ra);
    }

    Collision2D& cb = seenByB_;
    cb.collider = &a;
    cb.otherCollider = &b;
    cb.rigidbody = ca.otherRigidbody;
    cb.otherRigidbody = ca.rigidbody;
    cb.object = &a.GetObject();
    cb.relativeVelocity = -ca.relativeVelocity;
    cb.contacts.assign(ca.contacts.begin(), ca.contacts.end());
    for (ContactPoint2D& p : cb.contacts)
        p.normal = -p.normal;
}

void ContactTracker::DeliverTo(Kind kind, bool trigger, Collider2D& self, Collider2D& other,
                               const Collision2D& collision) {
    Object* targets[2] = {&self.GetObject(), nullptr};
    if (Rigidbody2D* body = self.AttachedRigidbody(); body && &body->GetObject() != targets[0])
        targets[1] = &body->GetObject();
    for (Object* target : targets) {
        if (!target || target->IsDestroyed())
            continue;
        // By index: callbacks may add components.
        for (std::size_t i = 0; i < target->Components().size(); ++i) {
            Component& c = *target->Components()[i];
            if (!c.IsActiveAndEnabled() || c.IsDestroyed())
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
