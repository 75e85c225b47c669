/*
 * Reads keyframe clips from JSON and works out their pose at a given time. FromJson rejects
 * unknown fields, then ReadKeys fills one channel at a time, with a small callback for the shape
 * of each value. Sample turns elapsed seconds into a time within the clip and looks up each
 * channel through SampleKeys, which relies on the time order that ReadKeys enforces.
 */
#include "engine/render/AnimationClip.h"

#include <algorithm>
#include <cmath>

#include "engine/core/FieldCodec.h"
#include "engine/core/LoadContext.h"

namespace engine {
namespace {

// One name for the three value types lets SampleKeys be a single template.
float Mix(float a, float b, float t) {
    return a + (b - a) * t;
}
Vec2 Mix(Vec2 a, Vec2 b, float t) {
    return Lerp(a, b, t);
}
Color Mix(Color a, Color b, float t) {
    return Lerp(a, b, t);
}

template <class V>
std::optional<V> SampleKeys(const std::vector<Keyframe<V>>& keys, float t) {
    if (keys.empty())
        return std::nullopt;
    if (t <= keys.front().time)
        return keys.front().value;
    // Finds the first key later than t. The check against the front key above means this is never
    // the first one, so stepping back is valid. Where two later keys share a time, the value jumps
    // there, as `prev` is then the second of them.
    const auto next =
        std::upper_bound(keys.begin(), keys.end(), t,
                         [](float time, const Keyframe<V>& k) { return time < k.time; });
    if (next == keys.end())
        return keys.back().value;
    const auto prev = next - 1;
    const float span = next->time - prev->time;
    // With value 10 at 0 s and 20 at 2 s, t = 0.5 gives a share of 0.25 and so 12.5.
    return Mix(prev->value, next->value, span > 0.f ? (t - prev->time) / span : 1.f);
}

template <class V>
float LastTime(const std::vector<Keyframe<V>>& keys) {
    return keys.empty() ? 0.f : keys.back().time;
}

// Reads [[t, v...], ...] where `values` numbers (or, for colours, one colour) follow the time.
template <class V, class ReadValue>
void ReadKeys(const Json& clip, const char* name, std::vector<Keyframe<V>>& out,
              const LoadContext& ctx, const std::string& at, ReadValue readValue) {
    if (!clip.contains(name))
        return;
    const std::string where = at + "/" + name;
    const Json& list = clip[name];
    if (!list.is_array())
        ctx.Fail(where, "expected a list of keys [time, value...]");
    for (std::size_t i = 0; i < list.size(); ++i) {
        const std::string place = where + "/" + std::to_string(i);
        const Json& key = list[i];
        // Asks only for a time and at least one value; the exact count is left to readValue, which
        // knows the channel.
        if (!key.is_array() || key.size() < 2 || !key[0].is_number())
            ctx.Fail(place, "expected [time, value...], got " + key.dump());
        Keyframe<V> k;
        k.time = key[0].get<float>();
        // Equal times pass, only a step back fails. The binary search in SampleKeys needs this
        // order.
        if (!out.empty() && k.time < out.back().time)
            ctx.Fail(place, "keys must be in time order");
        readValue(key, k.value, place);
        out.push_back(k);
    }
}

}  // namespace

float AnimationClip::Length() const {
    // A set duration wins over the keys: it may cut off later ones or hold the last pose for
    // longer.
    if (duration > 0.f)
        return duration;
    return std::max({LastTime(position), LastTime(rotation), LastTime(scale), LastTime(color)});
}

AnimationPose AnimationClip::Sample(float seconds) const {
    const float length = Length();
    float t = std::max(seconds, 0.f);
    // A looping clip of 2 s sampled at 5 s plays at 1 s, and at exactly 2 s it is back at 0.
    // Length 0 takes the other branch, since fmod by zero gives NaN.
    if (loop && length > 0.f)
        t = std::fmod(t, length);
    else
        t = std::min(t, length);
    return {SampleKeys(position, t), SampleKeys(rotation, t), SampleKeys(scale, t),
            SampleKeys(color, t)};
}

AnimationClip AnimationClip::FromJson(const Json& j, const std::string& file,
                                      const std::string& at) {
    LoadContext ctx;
    ctx.file = file;
    if (!j.is_object())
        ctx.Fail(at, "expected a clip object");
    AnimationClip clip;
    // Without this a misspelt channel name would be ignored silently.
    for (const auto& [key, value] : j.items())
        if (key != "duration" && key != "loop" && key != "position" && key != "rotation" &&
            key != "scale" && key != "color")
            ctx.Fail(at + "/" + key, "unknown clip field");
    if (j.contains("duration"))
        FieldCodec<float>::Read(j["duration"], clip.duration, ctx, at + "/duration");
    if (j.contains("loop"))
        FieldCodec<bool>::Read(j["loop"], clip.loop, ctx, at + "/loop");
    const auto readVec = [&](const Json& key, Vec2& v, const std::string& place) {
        // The size counts the time as well, so 3 means a time and two numbers.
        if (key.size() != 3 || !key[1].is_number() || !key[2].is_number())
            ctx.Fail(place, "expected [time, x, y], got " + key.dump());
        v = {key[1].get<float>(), key[2].get<float>()};
    };
    ReadKeys(j, "position", clip.position, ctx, at, readVec);
    ReadKeys(j, "scale", clip.scale, ctx, at, readVec);
    ReadKeys(j, "rotation", clip.rotation, ctx, at,
             [&](const Json& key, float& v, const std::string& place) {
                 if (key.size() != 2)
                     ctx.Fail(place, "expected [time, degrees], got " + key.dump());
                 FieldCodec<float>::Read(key[1], v, ctx, place + "/1");
             });
    ReadKeys(j, "color", clip.color, ctx, at,
             [&](const Json& key, Color& v, const std::string& place) {
                 if (key.size() != 2)
                     ctx.Fail(place, "expected [time, colour], got " + key.dump());
                 FieldCodec<Color>::Read(key[1], v, ctx, place + "/1");
             });
    return clip;
}

}  // namespace engine
