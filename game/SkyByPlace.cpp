/*
 * Picks the last stretch whose start the camera has reached and changes the sprite only when it
 * differs.
 */
#include "game/SkyByPlace.h"

#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "game/CameraController.h"

namespace game {

void SkyByPlace::Describe(engine::TypeBuilder<SkyByPlace>& t) {
    t.Field("sky", &SkyByPlace::sky);
    t.Field("from", &SkyByPlace::from, engine::kAnyCoordinate);
    t.Field("pictures", &SkyByPlace::pictures);
}

void SkyByPlace::LateUpdate() {
    const auto x = CameraController::RoadX();
    if (!x || !sky)
        return;
    // Starts must ascend: with {0, 100, 250}, x = 120 gives stretch 1. Left of the first start,
    // stretch 0 still applies.
    std::size_t stretch = 0;
    for (std::size_t i = 0; i < from.size() && i < pictures.size(); ++i)
        if (*x >= from[i])
            stretch = i;
    if (stretch < pictures.size() && pictures[stretch] && sky->sprite != pictures[stretch])
        sky->sprite = pictures[stretch];
}

}  // namespace game
