#pragma once
// A snapshot of the world for drawing, in world coordinates (metres). The renderer picks a
// colour per kind.
#include <vector>

#include "engine/core/Vec2.h"

namespace engine {

enum class DebugShapeKind { Static, Dynamic, Kinematic, Sleeping, Trigger };

struct DebugPolyline {
    DebugShapeKind kind;
    std::vector<Vec2> points;
    bool closed;
};

struct DebugCircle {
    DebugShapeKind kind;
    Vec2 center;
    float radius;
    Vec2 axis;  // a point on the rim, to show the turn
};

struct DebugSegment {
    Vec2 from;
    Vec2 to;
};

struct PhysicsDebugView {
    std::vector<DebugPolyline> polylines;
    std::vector<DebugCircle> circles;
    // Each joint as anchor-to-body lines.
    std::vector<DebugSegment> joints;
    // Touching contact points, with their normals.
    std::vector<DebugSegment> contacts;
};

}  // namespace engine
