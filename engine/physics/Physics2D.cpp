#include "engine/physics/Physics2D.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <atomic>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/Box2DConvert.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/ContactTracker.h"
#include "engine/physics/Joint2D.h"
#include "engine/physics/PhysicsLimits.h"
#include "engine/physics/PolygonDecomposition.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {

namespace {

Collider2D* ColliderOf(b2Fixture* fixture) {
    return reinterpret_cast<Collider2D*>(fixture->GetUserData().pointer);
}

// The nearest simulated body at or above the collider's object.
Rigidbody2D* NearestBody(const Collider2D& c) {
    for (const Object* o = &c.GetObject(); o; o = o->Parent())
        for (Rigidbody2D* rb : o->GetComponents<Rigidbody2D>())
            if (rb->IsSimulated())
                return rb;
    return nullptr;
}

bool Gone(const Component& c) {
    return c.IsDestroyed() || c.GetObject().IsDestroyed();
}

int Depth(const Object& o) {
    int d = 0;
    for (const Object* p = o.Parent(); p; p = p->Parent())
        ++d;
    return d;
}

bool WithinWorld(float value) {
    return std::fabs(value) <= kMaxWorldCoordinate;  // false for NaN too
}

bool WithinWorld(const b2Vec2& p) {
    return WithinWorld(p.x) && WithinWorld(p.y);
}

// A shape whose mass Box2D can compute without overflowing.
bool HasFiniteMass(const b2Shape& shape, float density) {
    b2MassData mass;
    shape.ComputeMass(&mass, density);
    return std::isfinite(mass.mass) && std::isfinite(mass.I) && mass.center.IsValid();
}

// Drops points closer than Box2D accepts between neighbours of a chain.
std::vector<b2Vec2> ChainPoints(const std::vector<b2Vec2>& in) {
    std::vector<b2Vec2> out;
    for (const b2Vec2& p : in)
        if (out.empty() || b2DistanceSquared(out.back(), p) > 4.f * b2_linearSlop * b2_linearSlop)
            out.push_back(p);
    return out;
}

}  // namespace

template <class T>
void Physics2D::Unlist(std::vector<T*>& list, T& item) {
    const std::size_t slot = item.slot_;
    list[slot] = list.back();
    list[slot]->slot_ = slot;
    list.pop_back();
    item.slot_ = SIZE_MAX;
}

Physics2D::Physics2D(PhysicsSettings settings)
    : settings_(settings),
      world_(std::make_unique<b2World>(ToB2(settings.gravity))),
      contacts_(std::make_unique<ContactTracker>()) {
    world_->SetContactListener(contacts_.get());
    world_->SetContinuousPhysics(settings.continuousPhysics);
    b2BodyDef def;
    ground_ = world_->CreateBody(&def);
}

Physics2D::Physics2D(const ProjectSettings& project)
    : Physics2D(PhysicsSettings::FromProject(project)) {}

Physics2D::~Physics2D() {
    world_->SetContactListener(nullptr);
}

Physics2D* Physics2D::Find(Engine& engine) {
    Physics2D* physics = engine.GetSystem<Physics2D>();
    static std::atomic<bool> reported{false};
    if (!physics && !reported.exchange(true))
        Log::Error("Physics components are in use but the engine has no Physics2D system");
    return physics;
}

void Physics2D::SetGravity(Vec2 gravity) {
    settings_.gravity = gravity;
    world_->SetGravity(ToB2(gravity));
}

// --- bodies ----------------------------------------------------------------------------------

void Physics2D::AddBody(Rigidbody2D& rb) {
    if (rb.slot_ != SIZE_MAX)
        return;
    Object& o = rb.GetObject();
    b2BodyDef def;
    def.position = ToB2(o.Position());
    if (!WithinWorld(def.position)) {
        Log::ErrorLine("Rigidbody2D on ", o.Path(), ": its position is out of the world's range; ",
                       "it starts at the edge");
        def.position = {std::clamp(def.position.x, -kMaxWorldCoordinate, kMaxWorldCoordinate),
                        std::clamp(def.position.y, -kMaxWorldCoordinate, kMaxWorldCoordinate)};
        if (!def.position.IsValid())
            def.position.SetZero();
    }
    def.angle = o.Rotation() * kDegToRad;
    def.linearVelocity = ToB2(rb.velocity_);
    def.angularVelocity = rb.angularVelocity_ * kDegToRad;
    def.userData.pointer = reinterpret_cast<std::uintptr_t>(&rb);
    rb.body_ = world_->CreateBody(&def);
    rb.ApplyFields();
    rb.syncedVersion_ = o.TransformVersion();
    rb.depth_ = Depth(o);
    rb.slot_ = bodies_.size();
    bodies_.push_back(&rb);
    bodiesNeedSort_ = true;
    // Colliders below that were static or part of a body further up now belong to this one.
    for (Collider2D* c : o.GetComponentsInChildren<Collider2D>()) {
        if (c->physics_ == this && c->slot_ != SIZE_MAX && c->body_ != &rb &&
            NearestBody(*c) == &rb) {
            Detach(*c);
            MarkPending(*c);
        }
    }
}

void Physics2D::RemoveBody(Rigidbody2D& rb) {
    if (rb.slot_ == SIZE_MAX)
        return;
    b2Body* body = rb.body_;
    const std::vector<Collider2D*> colliders = rb.colliders_;
    for (Collider2D* c : colliders) {
        Detach(*c);
        // A collider that stays in the world joins the next body up, or becomes static.
        if (c->slot_ != SIZE_MAX && !Gone(*c) && c->GetObject().ActiveInHierarchy())
            MarkPending(*c);
    }
    for (b2JointEdge* edge = body->GetJointList(); edge;) {
        b2JointEdge* next = edge->next;
        auto* joint = reinterpret_cast<Joint2D*>(edge->joint->GetUserData().pointer);
        if (joint->linkedTo_ == &rb)
            joint->lostConnected_ = true;
        DropJoint(*joint);
        edge = next;
    }
    std::erase(kinematicMoves_, &rb);
    world_->DestroyBody(body);
    rb.body_ = nullptr;
    rb.velocity_ = {};
    rb.angularVelocity_ = 0.f;
    Unlist(bodies_, rb);
    bodiesNeedSort_ = true;
}

// --- colliders -------------------------------------------------------------------------------

void Physics2D::AddCollider(Collider2D& c) {
    if (c.slot_ != SIZE_MAX)
        return;
    c.slot_ = colliders_.size();
    colliders_.push_back(&c);
    MarkPending(c);
}

void Physics2D::RemoveCollider(Collider2D& c) {
    if (c.slot_ == SIZE_MAX)
        return;
    if (c.attachPending_) {
        std::erase(pendingColliders_, &c);
        c.attachPending_ = false;
    }
    Detach(c);
    Unlist(colliders_, c);
}

void Physics2D::Reshape(Collider2D& c) {
    if (c.attachPending_)
        return;
    Detach(c);
    Attach(c);
}

void Physics2D::MarkPending(Collider2D& c) {
    if (c.attachPending_)
        return;
    c.attachPending_ = true;
    pendingColliders_.push_back(&c);
}

void Physics2D::Attach(Collider2D& c) {
    Object& o = c.GetObject();
    std::vector<ColliderShape> shapes;
    std::string error;
    c.BuildShapes(shapes, error);
    if (!error.empty()) {
        Log::ErrorLine(c.TypeName(), " on ", o.Path(), ": ", error);
        return;
    }
    const auto outOfRange = [&] {
        Log::ErrorLine(c.TypeName(), " on ", o.Path(), ": placed and scaled by its object, a ",
                       "piece is too large or too far out for the physics");
    };
    Rigidbody2D* rb = NearestBody(c);
    b2Body* body = nullptr;
    Vec2 bodyPosition;
    float bodyRotation = 0.f;
    if (rb) {
        body = rb->body_;
        bodyPosition = rb->GetObject().Position();
        bodyRotation = rb->GetObject().Rotation();
    } else {
        bodyPosition = o.Position();
        bodyRotation = o.Rotation();
        if (!WithinWorld(ToB2(bodyPosition))) {
            outOfRange();
            return;
        }
        b2BodyDef def;
        def.position = ToB2(bodyPosition);
        def.angle = bodyRotation * kDegToRad;
        body = c.staticBody_ = world_->CreateBody(&def);
    }
    const auto toBody = [&](Vec2 local) {
        return ToB2((o.TransformPoint(local) - bodyPosition).Rotated(-bodyRotation));
    };
    const Vec2 scale = o.LossyScale();
    const float radiusScale = std::max(std::fabs(scale.x), std::fabs(scale.y));

    b2FixtureDef def;
    def.density = c.density;
    def.friction = c.friction;
    def.restitution = c.bounciness;
    def.isSensor = c.isTrigger;
    def.filter.groupIndex = static_cast<int16>(std::clamp(c.collisionGroup, -32768, 32767));
    def.userData.pointer = reinterpret_cast<std::uintptr_t>(&c);
    const auto add = [&](const b2Shape& shape) {
        def.shape = &shape;
        c.fixtures_.push_back(body->CreateFixture(&def));
    };
    for (const ColliderShape& s : shapes) {
        std::vector<b2Vec2> points;
        for (Vec2 p : s.points)
            points.push_back(toBody(p));
        const float radius = s.radius * radiusScale;
        if (!WithinWorld(radius) || !std::all_of(points.begin(), points.end(),
                                                 [](const b2Vec2& p) { return WithinWorld(p); })) {
            outOfRange();
            continue;
        }
        if (s.kind == ColliderShape::Kind::Circle) {
            b2CircleShape circle;
            circle.m_p = points.front();
            circle.m_radius = radius;
            if (!HasFiniteMass(circle, def.density))
                outOfRange();
            else if (radius > b2_linearSlop)
                add(circle);
        } else if (s.kind == ColliderShape::Kind::Polygon) {
            // The object's scale may have flattened the piece; Box2D would assert on it.
            std::vector<Vec2> flat;
            for (const b2Vec2& p : points)
                flat.push_back(FromB2(p));
            if (std::fabs(SignedArea2(flat)) < 1e-5f) {
                Log::ErrorLine(c.TypeName(), " on ", o.Path(), ": a piece has no area");
                continue;
            }
            b2PolygonShape polygon;
            polygon.Set(points.data(), static_cast<int>(points.size()));
            polygon.m_radius = std::max(b2_polygonRadius, radius);
            if (HasFiniteMass(polygon, def.density))
                add(polygon);
            else
                outOfRange();
        } else {
            const std::vector<b2Vec2> forward = ChainPoints(points);
            if (forward.size() < 2) {
                Log::ErrorLine(c.TypeName(), " on ", o.Path(), ": the points are too close");
                continue;
            }
            // Box2D chains are solid from one side only (to the right of their direction): the
            // reversed line is solid on the left of ours, and both together on either side.
            const std::vector<b2Vec2> backward(forward.rbegin(), forward.rend());
            std::vector<const std::vector<b2Vec2>*> lines{&backward};
            if (s.twoSided)
                lines.push_back(&forward);
            for (const auto* line : lines) {
                const std::vector<b2Vec2>& v = *line;
                const std::size_t n = v.size();
                b2ChainShape chain;
                chain.CreateChain(v.data(), static_cast<int>(n), v[0] + (v[0] - v[1]),
                                  v[n - 1] + (v[n - 1] - v[n - 2]));
                chain.m_radius = std::max(b2_polygonRadius, radius);
                add(chain);
            }
        }
    }
    c.appliedTrigger_ = c.isTrigger;
    c.appliedDensity_ = c.density;
    c.appliedFriction_ = c.friction;
    c.appliedBounciness_ = c.bounciness;
    c.syncedVersion_ = o.TransformVersion();
    if (rb) {
        c.body_ = rb;
        rb->colliders_.push_back(&c);
        rb->UpdateMass();
    }
    WakeAround(c);
}

void Physics2D::Detach(Collider2D& c) {
    if (c.fixtures_.empty() && !c.staticBody_)
        return;
    // What rested on it must notice that it is gone.
    WakeAround(c);
    b2Body* body = c.staticBody_ ? c.staticBody_ : c.body_->body_;
    for (b2Fixture* f : c.fixtures_)
        body->DestroyFixture(f);
    c.fixtures_.clear();
    if (c.staticBody_) {
        world_->DestroyBody(c.staticBody_);
        c.staticBody_ = nullptr;
    }
    if (c.body_) {
        std::erase(c.body_->colliders_, &c);
        c.body_->UpdateMass();
        c.body_ = nullptr;
    }
}

// A body asleep inside a new (or vanishing) fixture would not notice it until woken.
void Physics2D::WakeAround(Collider2D& c) {
    struct Waker : b2QueryCallback {
        const b2Body* self;
        bool ReportFixture(b2Fixture* f) override {
            b2Body* b = f->GetBody();
            if (b != self && b->GetType() != b2_staticBody)
                b->SetAwake(true);
            return true;
        }
    };
    for (b2Fixture* f : c.fixtures_) {
        b2AABB box = f->GetAABB(0);
        for (int i = 1; i < f->GetShape()->GetChildCount(); ++i)
            box.Combine(f->GetAABB(i));
        Waker waker;
        waker.self = f->GetBody();
        world_->QueryAABB(&waker, box);
    }
}

// --- joints ----------------------------------------------------------------------------------

void Physics2D::AddJoint(Joint2D& j) {
    if (j.slot_ != SIZE_MAX)
        return;
    j.slot_ = joints_.size();
    joints_.push_back(&j);
    j.lostConnected_ = false;
    MarkPending(j);
}

void Physics2D::RemoveJoint(Joint2D& j) {
    if (j.slot_ == SIZE_MAX)
        return;
    if (j.pending_) {
        std::erase(pendingJoints_, &j);
        j.pending_ = false;
    }
    Unlist(joints_, j);
    DropJoint(j);
}

void Physics2D::MarkPending(Joint2D& j) {
    if (j.pending_)
        return;
    j.pending_ = true;
    pendingJoints_.push_back(&j);
}

void Physics2D::DropJoint(Joint2D& j) {
    if (j.joint_) {
        world_->DestroyJoint(j.joint_);
        j.joint_ = nullptr;
    }
    if (j.slot_ != SIZE_MAX)
        MarkPending(j);
}

bool Physics2D::TryCreate(Joint2D& j) {
    Rigidbody2D* own = j.GetComponent<Rigidbody2D>();
    if (!own) {
        if (!j.reported_)
            Log::ErrorLine(j.TypeName(), " on ", j.GetObject().Path(),
                           " needs a Rigidbody2D on the same object");
        j.reported_ = true;
        return false;
    }
    Rigidbody2D* connected = j.connectedBody.Get();
    if (!own->body_ || (connected && !connected->body_) || (!connected && j.lostConnected_))
        return false;
    if (connected == own) {
        if (!j.reported_)
            Log::ErrorLine(j.TypeName(), " on ", j.GetObject().Path(),
                           " is connected to its own body");
        j.reported_ = true;
        return false;
    }
    const Vec2 worldAnchor = j.GetObject().TransformPoint(j.anchor);
    Vec2 worldConnected = worldAnchor;
    if (j.autoConfigureConnectedAnchor)
        j.connectedAnchor =
            connected ? connected->GetObject().InverseTransformPoint(worldAnchor) : worldAnchor;
    else
        worldConnected = connected ? connected->GetObject().TransformPoint(j.connectedAnchor)
                                   : j.connectedAnchor;
    b2Joint* joint = j.Create(*own->body_, connected ? *connected->body_ : *ground_, worldAnchor,
                              worldConnected);
    joint->GetUserData().pointer = reinterpret_cast<std::uintptr_t>(&j);
    j.linkedTo_ = connected;
    j.lostConnected_ = false;
    return true;
}

// --- the step --------------------------------------------------------------------------------

void Physics2D::Flush() {
    if (!pendingColliders_.empty()) {
        const std::vector<Collider2D*> waiting = std::move(pendingColliders_);
        pendingColliders_.clear();
        for (Collider2D* c : waiting) {
            c->attachPending_ = false;
            Attach(*c);
        }
    }
    if (!pendingJoints_.empty()) {
        std::erase_if(pendingJoints_, [this](Joint2D* j) {
            if (!TryCreate(*j))
                return false;
            j->pending_ = false;
            return true;
        });
    }
}

void Physics2D::RemoveDestroyed() {
    for (std::size_t i = bodies_.size(); i-- > 0;)
        if (Gone(*bodies_[i]))
            RemoveBody(*bodies_[i]);
    for (std::size_t i = colliders_.size(); i-- > 0;)
        if (Gone(*colliders_[i]))
            RemoveCollider(*colliders_[i]);
    for (std::size_t i = joints_.size(); i-- > 0;)
        if (Gone(*joints_[i]))
            RemoveJoint(*joints_[i]);
}

// One pass over each list per step: destroyed components leave, the rest take their changes.
void Physics2D::TakeChanges(float dt) {
    for (std::size_t i = bodies_.size(); i-- > 0;) {
        Rigidbody2D* rb = bodies_[i];
        if (Gone(*rb)) {
            RemoveBody(*rb);
            continue;
        }
        if (!(rb->Wanted() == rb->applied_))
            rb->ApplyFields();
        b2Body* body = rb->body_;
        const Object& o = rb->GetObject();
        if (o.TransformVersion() != rb->syncedVersion_) {
            body->SetTransform(ToB2(o.Position()), o.Rotation() * kDegToRad);
            body->SetAwake(true);
            rb->syncedVersion_ = o.TransformVersion();
        }
        if (!rb->movePositionPending_ && !rb->moveRotationPending_)
            continue;
        const b2Vec2 target =
            rb->movePositionPending_ ? ToB2(rb->movePosition_) : body->GetPosition();
        const float angle =
            rb->moveRotationPending_ ? rb->moveRotation_ * kDegToRad : body->GetAngle();
        rb->movePositionPending_ = rb->moveRotationPending_ = false;
        if (body->GetType() == b2_kinematicBody) {
            rb->restoreVelocity_ = FromB2(body->GetLinearVelocity());
            rb->restoreAngularVelocity_ = body->GetAngularVelocity();
            body->SetLinearVelocity((1.f / dt) * (target - body->GetPosition()));
            body->SetAngularVelocity((angle - body->GetAngle()) / dt);
            kinematicMoves_.push_back(rb);
        } else {
            body->SetTransform(target, angle);
            body->SetAwake(true);
        }
    }
    for (std::size_t i = colliders_.size(); i-- > 0;) {
        Collider2D* c = colliders_[i];
        if (Gone(*c)) {
            RemoveCollider(*c);
            continue;
        }
        if (c->fixtures_.empty())
            continue;
        if (c->isTrigger != c->appliedTrigger_) {
            // A new fixture, so that the pair's exit and enter report the switch.
            Reshape(*c);
            continue;
        }
        if (c->friction != c->appliedFriction_ || c->bounciness != c->appliedBounciness_ ||
            c->density != c->appliedDensity_) {
            for (b2Fixture* f : c->fixtures_) {
                f->SetFriction(c->friction);
                f->SetRestitution(c->bounciness);
                f->SetDensity(c->density);
            }
            for (b2ContactEdge* e = c->fixtures_.front()->GetBody()->GetContactList(); e;
                 e = e->next) {
                e->contact->ResetFriction();
                e->contact->ResetRestitution();
            }
            c->appliedFriction_ = c->friction;
            c->appliedBounciness_ = c->bounciness;
            if (c->density != c->appliedDensity_ && c->body_)
                c->body_->UpdateMass();
            c->appliedDensity_ = c->density;
        }
        if (c->staticBody_ && c->GetObject().TransformVersion() != c->syncedVersion_) {
            const Object& o = c->GetObject();
            c->staticBody_->SetTransform(ToB2(o.Position()), o.Rotation() * kDegToRad);
            c->syncedVersion_ = o.TransformVersion();
            WakeAround(*c);
        }
    }
    for (std::size_t i = joints_.size(); i-- > 0;) {
        Joint2D* j = joints_[i];
        if (Gone(*j)) {
            RemoveJoint(*j);
            continue;
        }
        if (!j->joint_)
            continue;
        if (j->connectedBody.Get() != j->linkedTo_)
            DropJoint(*j);  // made again with the new body below
        else
            j->Sync();
    }
}

void Physics2D::WritePoses() {
    if (bodiesNeedSort_) {
        // Parents first, so a child body's write comes after the move its parent gave it.
        std::stable_sort(
            bodies_.begin(), bodies_.end(),
            [](const Rigidbody2D* a, const Rigidbody2D* b) { return a->depth_ < b->depth_; });
        for (std::size_t i = 0; i < bodies_.size(); ++i)
            bodies_[i]->slot_ = i;
        bodiesNeedSort_ = false;
    }
    for (Rigidbody2D* rb : bodies_) {
        Object& o = rb->GetObject();
        const b2Body* body = rb->body_;
        // A sleeping body is still rewritten when its parent's write moved it.
        if (body->IsAwake() || o.TransformVersion() != rb->syncedVersion_) {
            o.SetPositionAndRotation(FromB2(body->GetPosition()), body->GetAngle() * kRadToDeg);
            rb->syncedVersion_ = o.TransformVersion();
        }
    }
}

void Physics2D::FixedStep(Engine& engine) {
    const float dt = engine.GetTime().fixedDeltaTime;
    TakeChanges(dt);
    Flush();
    contacts_->NewStep();
    world_->Step(dt, settings_.velocityIterations, settings_.positionIterations);
    for (Rigidbody2D* rb : kinematicMoves_) {
        rb->body_->SetLinearVelocity(ToB2(rb->restoreVelocity_));
        rb->body_->SetAngularVelocity(rb->restoreAngularVelocity_);
    }
    kinematicMoves_.clear();
    WritePoses();
    contacts_->Deliver();
}

void Physics2D::BeforeDestroys(Engine&) {
    RemoveDestroyed();
    contacts_->DeliverEvents();
}

// --- queries ---------------------------------------------------------------------------------

std::vector<Collider2D*> Physics2D::OverlapCircleAll(Vec2 center, float radius,
                                                     bool includeTriggers) {
    Flush();
    struct Query : b2QueryCallback {
        b2CircleShape circle;
        b2Transform at;
        bool includeTriggers;
        std::vector<const b2Fixture*> tested;
        std::vector<Collider2D*> found;
        bool ReportFixture(b2Fixture* f) override {
            // A chain reports once per segment near the circle; test each fixture once.
            if ((f->IsSensor() && !includeTriggers) ||
                std::find(tested.begin(), tested.end(), f) != tested.end())
                return true;
            tested.push_back(f);
            Collider2D* c = ColliderOf(f);
            if (std::find(found.begin(), found.end(), c) != found.end())
                return true;
            const b2AABB box = {circle.m_p - b2Vec2(circle.m_radius, circle.m_radius),
                                circle.m_p + b2Vec2(circle.m_radius, circle.m_radius)};
            for (int i = 0; i < f->GetShape()->GetChildCount(); ++i) {
                if (!b2TestOverlap(box, f->GetAABB(i)))
                    continue;
                if (b2TestOverlap(f->GetShape(), i, &circle, 0, f->GetBody()->GetTransform(), at)) {
                    found.push_back(c);
                    break;
                }
            }
            return true;
        }
    };
    Query q;
    q.circle.m_p = ToB2(center);
    q.circle.m_radius = radius;
    q.at.SetIdentity();
    q.includeTriggers = includeTriggers;
    b2AABB box;
    box.lowerBound = ToB2(center - Vec2{radius, radius});
    box.upperBound = ToB2(center + Vec2{radius, radius});
    world_->QueryAABB(&q, box);
    return q.found;
}

Collider2D* Physics2D::OverlapCircle(Vec2 center, float radius, bool includeTriggers) {
    const auto all = OverlapCircleAll(center, radius, includeTriggers);
    return all.empty() ? nullptr : all.front();
}

std::optional<RaycastHit2D> Physics2D::Raycast(Vec2 origin, Vec2 direction, float distance,
                                               bool includeTriggers) {
    const float length = direction.Length();
    if (!(length > 0.f) || !(distance > 0.f))
        return std::nullopt;
    Flush();
    struct Ray : b2RayCastCallback {
        bool includeTriggers;
        std::optional<RaycastHit2D> hit;
        float ReportFixture(b2Fixture* f, const b2Vec2& point, const b2Vec2& normal,
                            float fraction) override {
            if (f->IsSensor() && !includeTriggers)
                return -1.f;
            hit = RaycastHit2D{ColliderOf(f), FromB2(point), FromB2(normal), 0.f, fraction};
            return fraction;
        }
    };
    Ray ray;
    ray.includeTriggers = includeTriggers;
    const Vec2 end = origin + direction * (distance / length);
    world_->RayCast(&ray, ToB2(origin), ToB2(end));
    if (ray.hit)
        ray.hit->distance = ray.hit->fraction * distance;
    return ray.hit;
}

// --- debug view ------------------------------------------------------------------------------

PhysicsDebugView Physics2D::DebugView() {
    Flush();
    PhysicsDebugView view;
    for (const b2Body* b = world_->GetBodyList(); b; b = b->GetNext()) {
        const b2Transform& xf = b->GetTransform();
        const auto world = [&](const b2Vec2& p) { return FromB2(b2Mul(xf, p)); };
        DebugShapeKind bodyKind = DebugShapeKind::Static;
        if (b->GetType() == b2_kinematicBody)
            bodyKind = DebugShapeKind::Kinematic;
        else if (b->GetType() == b2_dynamicBody)
            bodyKind = b->IsAwake() ? DebugShapeKind::Dynamic : DebugShapeKind::Sleeping;
        for (const b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) {
            const DebugShapeKind kind = f->IsSensor() ? DebugShapeKind::Trigger : bodyKind;
            const b2Shape* shape = f->GetShape();
            if (shape->GetType() == b2Shape::e_circle) {
                const auto* circle = static_cast<const b2CircleShape*>(shape);
                view.circles.push_back({kind, world(circle->m_p), circle->m_radius,
                                        world(circle->m_p + b2Vec2(circle->m_radius, 0.f))});
            } else if (shape->GetType() == b2Shape::e_polygon) {
                const auto* polygon = static_cast<const b2PolygonShape*>(shape);
                DebugPolyline line{kind, {}, true};
                for (int i = 0; i < polygon->m_count; ++i)
                    line.points.push_back(world(polygon->m_vertices[i]));
                view.polylines.push_back(std::move(line));
            } else if (shape->GetType() == b2Shape::e_chain) {
                const auto* chain = static_cast<const b2ChainShape*>(shape);
                DebugPolyline line{kind, {}, false};
                for (int i = 0; i < chain->m_count; ++i)
                    line.points.push_back(world(chain->m_vertices[i]));
                view.polylines.push_back(std::move(line));
            }
        }
    }
    for (b2Joint* j = world_->GetJointList(); j; j = j->GetNext()) {
        const Vec2 a = FromB2(j->GetAnchorA());
        const Vec2 b = FromB2(j->GetAnchorB());
        view.joints.push_back({FromB2(j->GetBodyA()->GetPosition()), a});
        view.joints.push_back({a, b});
        if (j->GetBodyB() != ground_)
            view.joints.push_back({b, FromB2(j->GetBodyB()->GetPosition())});
    }
    for (b2Contact* c = world_->GetContactList(); c; c = c->GetNext()) {
        if (!c->IsTouching() || c->GetManifold()->pointCount == 0)
            continue;
        b2WorldManifold m;
        c->GetWorldManifold(&m);
        for (int i = 0; i < c->GetManifold()->pointCount; ++i)
            view.contacts.push_back(
                {FromB2(m.points[i]), FromB2(m.points[i]) + FromB2(m.normal) * 0.25f});
    }
    return view;
}

}  // namespace engine
