#pragma once
// Keyframes of an object's local position, rotation, scale and colour. Channels without keys
// are left alone; between keys values are interpolated linearly.
#include <optional>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/JsonFile.h"
#include "engine/core/Vec2.h"

namespace engine {

template <class V>
struct Keyframe {
    float time = 0.f;
    V value{};
};

struct AnimationPose {
    std::optional<Vec2> position;
    std::optional<float> rotation;
    std::optional<Vec2> scale;
    std::optional<Color> color;
};

struct AnimationClip {
    float duration = 0.f;  // 0: the time of the last key
    bool loop = false;
    std::vector<Keyframe<Vec2>> position;
    std::vector<Keyframe<float>> rotation;
    std::vector<Keyframe<Vec2>> scale;
    std::vector<Keyframe<Color>> color;

    float Length() const;
    // The pose `seconds` after the clip started (wrapped when looping, held at the end if not).
    AnimationPose Sample(float seconds) const;

    // Reads {"duration", "loop", "position": [[t, x, y], ...], "rotation": [[t, deg], ...],
    // "scale": [[t, x, y], ...], "color": [[t, "#rrggbb"], ...]}; keys must be in time order.
    // Throws DataError naming `file` and the place.
    static AnimationClip FromJson(const Json& j, const std::string& file, const std::string& at);
};

}  // namespace engine
