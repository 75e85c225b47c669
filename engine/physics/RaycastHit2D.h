#pragma once
#include "engine/core/Vec2.h"

namespace engine {

class Collider2D;

struct RaycastHit2D {
    Collider2D* collider = nullptr;
    Vec2 point;
    Vec2 normal;
    float distance = 0.f;  // from the ray's origin
    float fraction = 0.f;  // of the ray's length
};

}  // namespace engine
