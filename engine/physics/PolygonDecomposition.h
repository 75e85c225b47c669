#pragma once
// Splits a simple polygon into convex pieces small enough for Box2D (at most 8 vertices).
#include <string>
#include <vector>

#include "engine/core/Vec2.h"

namespace engine {

// Convex pieces, counter-clockwise; empty with `error` set when the outline is not a usable
// simple polygon (too few points, no area, crossing itself).
std::vector<std::vector<Vec2>> DecomposePolygon(std::vector<Vec2> outline, std::string& error);

// Twice the signed area; positive for counter-clockwise outlines.
float SignedArea2(const std::vector<Vec2>& outline);

}  // namespace engine
