#pragma once
// Turns a collider's pieces into Box2D fixtures on a body: each piece placed and scaled by the
// collider's object into the body's frame and checked first, so that Box2D never meets a piece
// it would assert on or overflow with. A piece at fault is logged, naming the collider, and
// left out; the others are built.
#include <box2d/box2d.h>

#include <string_view>
#include <vector>

#include "engine/core/Vec2.h"
#include "engine/physics/ColliderShape.h"

namespace engine {

class Collider2D;
class Object;

class FixtureBuilder {
  public:
    // `body` stands at `bodyPosition`, turned by `bodyRotation` degrees.
    FixtureBuilder(const Collider2D& collider, b2Body& body, Vec2 bodyPosition, float bodyRotation);

    std::vector<b2Fixture*> Build(const std::vector<ColliderShape>& shapes);

    // Says in the log that the collider, as its object places and scales it, is too large or
    // too far out for the physics.
    static void ReportOutOfRange(const Collider2D& collider);

  private:
    void AddCircle(b2Vec2 center, float radius);
    void AddPolygon(const std::vector<b2Vec2>& points, float radius);
    void AddChain(const std::vector<b2Vec2>& points, float radius, bool twoSided);
    void Add(const b2Shape& shape);
    void Report(std::string_view problem) const;

    const Collider2D& collider_;
    const Object& object_;
    b2Body& body_;
    Vec2 bodyPosition_;
    float bodyRotation_;
    b2FixtureDef def_;
    std::vector<b2Fixture*> fixtures_;
};

}  // namespace engine
