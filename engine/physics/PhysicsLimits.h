#pragma once
// What scene data may hand the physics: magnitudes Box2D simulates without its float
// arithmetic running out of range.
#include "engine/core/FieldCodec.h"

namespace engine {

// Masses, densities, friction, drag, torques, spring frequencies; none of them negative.
inline constexpr FieldRange kPhysicsAmount{0, 1e6};
// Gravity scales, motor speeds and joint limits (degrees).
inline constexpr FieldRange kPhysicsSignedAmount{-1e6, 1e6};
// How far from the origin a body or the point of a shape may be once an object's parents have
// placed and scaled it; squares and products of such numbers still fit a float.
inline constexpr float kMaxWorldCoordinate = 1e8f;

}  // namespace engine
