/*
 * Sets tint and sprite together, so passing a null sprite drops the earlier override.
 */
#include "engine/ui/Graphic.h"

namespace engine {

void Graphic::SetLook(Color tint, std::shared_ptr<Sprite> sprite) {
    lookTint_ = tint;
    lookSprite_ = std::move(sprite);
}

}  // namespace engine
