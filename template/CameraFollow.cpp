#include "template/CameraFollow.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"

namespace bikeflow {
namespace {

// From `from` toward `to` by `rate` × `seconds` of the way (at most all of it), once the two
// are more than `margin` apart.
float Catch(float from, float to, float margin, float rate, float seconds) {
    if (std::fabs(from - to) <= margin)
        return from;
    return from + (to - from) * std::clamp(rate * seconds, 0.f, 1.f);
}

}  // namespace

void CameraFollow::Describe(engine::TypeBuilder<CameraFollow>& t) {
    t.Field("xMargin", &CameraFollow::xMargin);
    t.Field("yMargin", &CameraFollow::yMargin);
    t.Field("xSmooth", &CameraFollow::xSmooth);
    t.Field("ySmooth", &CameraFollow::ySmooth);
    t.Field("maxXAndY", &CameraFollow::maxXAndY);
    t.Field("minXAndY", &CameraFollow::minXAndY);
    t.Field("player", &CameraFollow::player);
}

engine::Vec2 CameraFollow::Follow(engine::Vec2 camera, engine::Vec2 target, float seconds) const {
    const float x = Catch(camera.x, target.x, xMargin, xSmooth, seconds);
    const float y = Catch(camera.y, target.y, yMargin, ySmooth, seconds);
    // Within the bounds; bounds the wrong way round keep it at the maximum.
    return {std::min(std::max(x, minXAndY.x), maxXAndY.x),
            std::min(std::max(y, minXAndY.y), maxXAndY.y)};
}

void CameraFollow::FixedUpdate() {
    const engine::Object* target = player.Get();
    if (!target)
        return;
    engine::Object& self = GetObject();
    self.SetPosition(Follow(self.Position(), target->Position(), GetTime().fixedDeltaTime));
}

}  // namespace bikeflow
