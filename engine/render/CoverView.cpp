/*
 * Sizes the object's sprite each late update from the camera found above it, after reading the
 * sprite's world size and the renderer's output size. With no sprite, parent or camera, or with an
 * empty size, the scale stays as it was.
 */
#include "engine/render/CoverView.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {

void CoverView::Describe(TypeBuilder<CoverView>& t) {
    t.Field("margin", &CoverView::margin, FieldRange{0, 1});
}

void CoverView::LateUpdate() {
    const auto* picture = GetComponent<SpriteRenderer>();
    const Object* parent = GetObject().Parent();
    const auto* camera = parent ? parent->GetComponentInParent<Camera>() : nullptr;
    if (!picture || !picture->sprite || !camera)
        return;
    const auto* renderer = GetEngine().GetSystem<Renderer>();
    const SDL_Point output = renderer ? renderer->OutputSize() : SDL_Point{1280, 720};
    const Vec2 size = picture->sprite->WorldSize();
    if (size.x <= 0.f || size.y <= 0.f || output.y <= 0)
        return;
    const float height = 2.f * camera->HalfHeight();
    const float width = height * static_cast<float>(output.x) / static_cast<float>(output.y);
    // The larger ratio fills both axes. A 10 by 10 view and a 5 by 4 sprite give max(2, 2.5) =
    // 2.5, and a margin of 0.1 makes that 3.
    const float scale = std::max(width / size.x, height / size.y) * (1.f + 2.f * margin);
    // The camera's own scale is part of what the sprite is drawn at.
    const Vec2 above = parent->LossyScale();
    GetObject().SetLocalScale({scale / std::max(above.x, 1e-4f), scale / std::max(above.y, 1e-4f)});
}

}  // namespace engine
