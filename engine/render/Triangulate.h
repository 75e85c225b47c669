#pragma once
// Splits a simple polygon (either winding) into triangles.
#include <vector>

#include "engine/core/Vec2.h"

namespace engine {

// Indices into `polygon`, three per triangle; empty when it has fewer than three corners.
std::vector<int> Triangulate(const std::vector<Vec2>& polygon);

}  // namespace engine
