/*
 * Turns the live Box2D world into plain lists of outlines, circles and line segments that can be
 * drawn without touching Box2D. DebugView walks the world's bodies, joints and contacts in turn,
 * and AddShapes converts each body's fixtures to world coordinates with the kind KindOf gives the
 * body. The result is a copy, so it stays as it was when the world moves on.
 */
#include "engine/physics/PhysicsDebugView.h"

#include <box2d/box2d.h>

#include "engine/physics/Box2DConvert.h"
#include "engine/physics/Physics2D.h"

namespace engine {

namespace {

DebugShapeKind KindOf(const b2Body& b) {
    // Only a dynamic body is shown as sleeping; a kinematic one keeps its kind whether awake or
    // not.
    if (b.GetType() == b2_kinematicBody)
        return DebugShapeKind::Kinematic;
    if (b.GetType() == b2_dynamicBody)
        return b.IsAwake() ? DebugShapeKind::Dynamic : DebugShapeKind::Sleeping;
    return DebugShapeKind::Static;
}

void AddShapes(const b2Body& b, PhysicsDebugView& view) {
    const b2Transform& xf = b.GetTransform();
    const auto world = [&](const b2Vec2& p) { return FromB2(b2Mul(xf, p)); };
    const auto polyline = [&](DebugShapeKind kind, const b2Vec2* points, int count, bool closed) {
        DebugPolyline line{kind, {}, closed};
        for (int i = 0; i < count; ++i)
            line.points.push_back(world(points[i]));
        view.polylines.push_back(std::move(line));
    };
    const DebugShapeKind bodyKind = KindOf(b);
    for (const b2Fixture* f = b.GetFixtureList(); f; f = f->GetNext()) {
        // A sensor shows as a trigger whatever the type or sleep state of its body.
        const DebugShapeKind kind = f->IsSensor() ? DebugShapeKind::Trigger : bodyKind;
        const b2Shape* shape = f->GetShape();
        if (shape->GetType() == b2Shape::e_circle) {
            const auto* circle = static_cast<const b2CircleShape*>(shape);
            // The rim point lies along the body's own x axis, so it turns with the body: at 90
            // degrees, a circle of radius 0.5 has it 0.5 straight above the centre.
            view.circles.push_back({kind, world(circle->m_p), circle->m_radius,
                                    world(circle->m_p + b2Vec2(circle->m_radius, 0.f))});
        } else if (shape->GetType() == b2Shape::e_polygon) {
            const auto* polygon = static_cast<const b2PolygonShape*>(shape);
            polyline(kind, polygon->m_vertices, polygon->m_count, true);
        } else if (shape->GetType() == b2Shape::e_chain) {
            // Left open because a Box2D chain made as a loop already repeats its first vertex at
            // the end.
            const auto* chain = static_cast<const b2ChainShape*>(shape);
            polyline(kind, chain->m_vertices, chain->m_count, false);
        }
    }
}

}  // namespace

PhysicsDebugView Physics2D::DebugView() {
    // Makes the waiting fixtures and joints first, so that what was just enabled is in the
    // picture.
    AddWaiting();
    PhysicsDebugView view;
    for (const b2Body* b = world_->GetBodyList(); b; b = b->GetNext())
        AddShapes(*b, view);
    for (b2Joint* j = world_->GetJointList(); j; j = j->GetNext()) {
        const Vec2 a = FromB2(j->GetAnchorA());
        const Vec2 b = FromB2(j->GetAnchorB());
        view.joints.push_back({FromB2(j->GetBodyA()->GetPosition()), a});
        view.joints.push_back({a, b});
        // The ground stands in for the world when a joint has no connected body, so no line is
        // drawn to it.
        if (j->GetBodyB() != ground_)
            view.joints.push_back({b, FromB2(j->GetBodyB()->GetPosition())});
    }
    for (b2Contact* c = world_->GetContactList(); c; c = c->GetNext()) {
        // Box2D keeps a contact as soon as two boxes overlap, so it may not touch yet; a sensor's
        // contact can touch but has no points.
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
