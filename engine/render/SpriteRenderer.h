/*
 * Holds the sprite, tint and flip flags that Draw reads, and registers all four by name in
 * Describe after the base class's own fields.
 */
#pragma once
// Draws a sprite at its object's position, rotation and scale, tinted and optionally mirrored.
#include <memory>

#include "engine/core/Color.h"
#include "engine/render/ColorTarget.h"
#include "engine/render/Sprite.h"
#include "engine/render/WorldRenderer.h"

namespace engine {

class SpriteRenderer : public WorldRenderer, public ColorTarget {
  public:
    std::shared_ptr<Sprite> sprite;
    Color color = Color::White();
    // Combined with the sign of the object's scale: flipX together with a scale.x of -1 shows the
    // image unmirrored.
    bool flipX = false;
    bool flipY = false;

    static void Describe(TypeBuilder<SpriteRenderer>& t) {
        DescribeBase(t);
        t.Field("sprite", &SpriteRenderer::sprite);
        t.Field("color", &SpriteRenderer::color);
        t.Field("flipX", &SpriteRenderer::flipX);
        t.Field("flipY", &SpriteRenderer::flipY);
    }

    Color GetColor() const override { return color; }
    void SetColor(Color c) override { color = c; }

    void Draw(Renderer& renderer, const RenderView& view) override;
};

}  // namespace engine
