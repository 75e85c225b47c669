/*
 * Builds a sprite and derives its world size; a pixelsPerUnit that is not positive becomes 100, so
 * WorldSize never divides by zero.
 */
#include "engine/render/Sprite.h"

namespace engine {

Sprite::Sprite(std::shared_ptr<Texture> texture, SDL_Rect rect, Vec2 pivot, float pixelsPerUnit)
    : texture_(std::move(texture)),
      rect_(rect),
      pivot_(pivot),
      pixelsPerUnit_(pixelsPerUnit > 0.f ? pixelsPerUnit : 100.f) {}

Vec2 Sprite::WorldSize() const {
    return {static_cast<float>(rect_.w) / pixelsPerUnit_,
            static_cast<float>(rect_.h) / pixelsPerUnit_};
}

}  // namespace engine
