/*
 * Stores the look that drawing combines with a graphic's own, and reports enabling and disabling
 * to the UI system.
 */
#include "engine/ui/Graphic.h"
#include "engine/ui/UiSystem.h"

namespace engine {

void Graphic::SetLook(Color tint, std::shared_ptr<Sprite> sprite) {
    lookTint_ = tint;
    lookSprite_ = std::move(sprite);
}

void Graphic::OnEnable() {
    UiSystem::MarkChanged(GetEngine());
}

void Graphic::OnDisable() {
    UiSystem::MarkChanged(GetEngine());
}

}  // namespace engine
