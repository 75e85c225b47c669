/*
 * Places each collider piece in the frame of its body, checks it and creates a Box2D fixture from
 * it. The constructor fills one fixture definition that all the pieces share. Build then
 * transforms the points of each piece, skips what is out of range and hands the rest to the method
 * for its kind. That method makes the shape, applies the checks its kind needs and passes it to
 * Add, which creates the fixture and records it for the caller.
 */
#include "engine/physics/FixtureBuilder.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/physics/Box2DConvert.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsLimits.h"
#include "engine/physics/PolygonDecomposition.h"

namespace engine {

namespace {

bool WithinWorld(float value) {
    return std::fabs(value) <= kMaxWorldCoordinate;  // false for NaN too
}

bool WithinWorld(const b2Vec2& p) {
    return WithinWorld(p.x) && WithinWorld(p.y);
}

// A shape whose mass Box2D can compute without overflowing.
bool HasFiniteMass(const b2Shape& shape, float density) {
    b2MassData mass;
    // The inertia grows with the fourth power of the size, so with a high density it can overflow
    // even where every point is within range.
    shape.ComputeMass(&mass, density);
    return std::isfinite(mass.mass) && std::isfinite(mass.I) && mass.center.IsValid();
}

// Drops points closer than Box2D accepts between neighbours of a chain.
std::vector<b2Vec2> ChainPoints(const std::vector<b2Vec2>& in) {
    std::vector<b2Vec2> out;
    // Each point is measured from the last one kept, not from its neighbour in the input, so small
    // steps add up. With a linear slop of 0.005 the limit is 0.01: of x = 0, 0.006 and 0.012, the
    // middle one is dropped and the last kept.
    for (const b2Vec2& p : in)
        if (out.empty() || b2DistanceSquared(out.back(), p) > 4.f * b2_linearSlop * b2_linearSlop)
            out.push_back(p);
    return out;
}

}  // namespace

FixtureBuilder::FixtureBuilder(const Collider2D& collider, b2Body& body, Vec2 bodyPosition,
                               float bodyRotation)
    : collider_(collider),
      object_(collider.GetObject()),
      body_(body),
      bodyPosition_(bodyPosition),
      bodyRotation_(bodyRotation) {
    def_.density = collider.density;
    def_.friction = collider.friction;
    def_.restitution = collider.bounciness;
    def_.isSensor = collider.isTrigger;
    // Box2D holds the group in 16 bits. A bare cast would wrap 40000 to -25536, and a negative
    // group never collides with itself where a positive one always does.
    def_.filter.groupIndex = static_cast<int16>(std::clamp(collider.collisionGroup, -32768, 32767));
    // The fixtures carry the collider's address, so the collider must outlive them.
    def_.userData.pointer = reinterpret_cast<std::uintptr_t>(&collider);
}

void FixtureBuilder::ReportOutOfRange(const Collider2D& collider) {
    Log::ErrorLine(collider.TypeName(), " on ", collider.GetObject().Path(),
                   ": placed and scaled by its object, a piece is too large or too far out for ",
                   "the physics");
}

void FixtureBuilder::Report(std::string_view problem) const {
    Log::ErrorLine(collider_.TypeName(), " on ", object_.Path(), ": ", problem);
}

std::vector<b2Fixture*> FixtureBuilder::Build(const std::vector<ColliderShape>& shapes) {
    const Vec2 scale = object_.LossyScale();
    // A circle stays a circle under uneven scale and takes the larger axis: scale (2, -3) turns
    // radius 0.5 into 1.5.
    const float radiusScale = std::max(std::fabs(scale.x), std::fabs(scale.y));
    for (const ColliderShape& s : shapes) {
        std::vector<b2Vec2> points;
        // From local to world space, then into the body's frame. For a body at (10, 0) turned 90
        // degrees, the world point (10, 2) becomes (0, 2) and then (2, 0).
        for (Vec2 p : s.points)
            points.push_back(
                ToB2((object_.TransformPoint(p) - bodyPosition_).Rotated(-bodyRotation_)));
        const float radius = s.radius * radiusScale;
        if (!WithinWorld(radius) || !std::all_of(points.begin(), points.end(),
                                                 [](const b2Vec2& p) { return WithinWorld(p); })) {
            ReportOutOfRange(collider_);
            continue;
        }
        switch (s.kind) {
            case ColliderShape::Kind::Circle:
                // The range check passes an empty list, so a circle piece must bring its centre as
                // its first point.
                AddCircle(points.front(), radius);
                break;
            case ColliderShape::Kind::Polygon:
                AddPolygon(points, radius);
                break;
            case ColliderShape::Kind::Chain:
                AddChain(points, radius, s.twoSided);
                break;
        }
    }
    // The list is a member and would be copied without the move. It is given away here, so a
    // builder serves for one Build.
    return std::move(fixtures_);
}

void FixtureBuilder::Add(const b2Shape& shape) {
    // CreateFixture clones the shape, so the caller's local shape may go out of scope afterwards.
    def_.shape = &shape;
    fixtures_.push_back(body_.CreateFixture(&def_));
}

void FixtureBuilder::AddCircle(b2Vec2 center, float radius) {
    b2CircleShape circle;
    circle.m_p = center;
    circle.m_radius = radius;
    // A circle no larger than the slop, as from an object scaled to zero, is left out without a
    // message.
    if (!HasFiniteMass(circle, def_.density))
        ReportOutOfRange(collider_);
    else if (radius > b2_linearSlop)
        Add(circle);
}

void FixtureBuilder::AddPolygon(const std::vector<b2Vec2>& points, float radius) {
    // The object's scale may have flattened the piece; Box2D would assert on it.
    std::vector<Vec2> flat;
    for (const b2Vec2& p : points)
        flat.push_back(FromB2(p));
    // The sign is dropped because a mirroring scale reverses the winding. Set builds the hull
    // itself and accepts either direction.
    if (std::fabs(SignedArea2(flat)) < 1e-5f) {
        Report("a piece has no area");
        return;
    }
    b2PolygonShape polygon;
    polygon.Set(points.data(), static_cast<int>(points.size()));
    polygon.m_radius = std::max(b2_polygonRadius, radius);
    if (HasFiniteMass(polygon, def_.density))
        Add(polygon);
    else
        ReportOutOfRange(collider_);
}

void FixtureBuilder::AddChain(const std::vector<b2Vec2>& points, float radius, bool twoSided) {
    const std::vector<b2Vec2> forward = ChainPoints(points);
    if (forward.size() < 2) {
        Report("the points are too close");
        return;
    }
    // Box2D chains are solid from one side only (to the right of their direction): the
    // reversed line is solid on the left of ours, and both together on either side.
    const std::vector<b2Vec2> backward(forward.rbegin(), forward.rend());
    // Ground from (0, 0) to (4, 0) is reversed to run from (4, 0) to (0, 0), whose right side
    // faces up, so this line alone carries what stands on it.
    std::vector<const std::vector<b2Vec2>*> lines{&backward};
    if (twoSided)
        lines.push_back(&forward);
    for (const auto* line : lines) {
        const std::vector<b2Vec2>& v = *line;
        const std::size_t n = v.size();
        b2ChainShape chain;
        // The two extra points are the ghost vertices Box2D uses for smooth contacts at the ends.
        // They carry the line straight on: (0, 0), (1, 0) gets (-1, 0) and (2, 0). This needs two
        // points, which the size check above ensures.
        chain.CreateChain(v.data(), static_cast<int>(n), v[0] + (v[0] - v[1]),
                          v[n - 1] + (v[n - 1] - v[n - 2]));
        chain.m_radius = std::max(b2_polygonRadius, radius);
        // Box2D gives chains no mass, so there is no mass to check.
        Add(chain);
    }
}

}  // namespace engine
