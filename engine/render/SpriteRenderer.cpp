#include "engine/render/SpriteRenderer.h"

#include <cmath>

#include "engine/core/Object.h"
#include "engine/render/Renderer.h"

namespace engine {

void SpriteRenderer::Draw(Renderer& renderer, const RenderView& view) {
    if (!sprite || !sprite->GetTexture() || color.a <= 0.f)
        return;
    const Object& object = GetObject();
    const Vec2 scale = object.LossyScale();
    const Vec2 size = sprite->WorldSize().Scaled({std::fabs(scale.x), std::fabs(scale.y)});
    const Vec2 position = object.Position();
    if (!view.Sees(position, size.x + size.y))
        return;
    // A negative scale mirrors like a flip; the pivot mirrors with the image.
    const bool mirrorX = flipX != (scale.x < 0.f);
    const bool mirrorY = flipY != (scale.y < 0.f);
    const float width = size.x * view.pixelsPerUnit;
    const float height = size.y * view.pixelsPerUnit;
    const Vec2 pivot = sprite->Pivot();
    const SDL_FPoint center{(mirrorX ? 1.f - pivot.x : pivot.x) * width,
                            (mirrorY ? 1.f - pivot.y : pivot.y) * height};
    const SDL_FPoint at = view.ToScreen(position);
    const SDL_FRect dest{at.x - center.x, at.y - center.y, width, height};
    // The world turns counter-clockwise with y up; SDL turns clockwise with y down.
    renderer.DrawTexture(*sprite->GetTexture(), &sprite->Rect(), dest, color, -object.Rotation(),
                         &center, mirrorX, mirrorY);
}

}  // namespace engine
