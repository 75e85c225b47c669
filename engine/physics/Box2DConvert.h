#pragma once
// Between our vectors and degrees and Box2D's vectors and radians.
#include <box2d/b2_math.h>

#include "engine/core/Vec2.h"

namespace engine {

inline b2Vec2 ToB2(Vec2 v) {
    return {v.x, v.y};
}

inline Vec2 FromB2(const b2Vec2& v) {
    return {v.x, v.y};
}

}  // namespace engine
