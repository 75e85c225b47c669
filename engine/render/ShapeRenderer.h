#pragma once
// A filled polygon in its object's local space (any simple polygon, either winding), with an
// optional outline.
#include <SDL2/SDL_render.h>

#include <vector>

#include "engine/core/Color.h"
#include "engine/render/ColorTarget.h"
#include "engine/render/WorldRenderer.h"

namespace engine {

class ShapeRenderer : public WorldRenderer, public ColorTarget {
  public:
    std::vector<Vec2> points;
    Color color = Color::White();
    float outlineWidth = 0.f;  // world units; 0 draws no outline
    Color outlineColor = Color::Black();

    static void Describe(TypeBuilder<ShapeRenderer>& t) {
        DescribeBase(t);
        // Cutting the outline into triangles takes time growing with the square of its points.
        t.Field("points", &ShapeRenderer::points, kAnyCoordinate, 1000);
        t.Field("color", &ShapeRenderer::color);
        t.Field("outlineWidth", &ShapeRenderer::outlineWidth);
        t.Field("outlineColor", &ShapeRenderer::outlineColor);
    }

    Color GetColor() const override { return color; }
    void SetColor(Color c) override { color = c; }

    void Draw(Renderer& renderer, const RenderView& view) override;
    // Marks `points` changed (after editing them in code).
    void Rebuild() { triangles_.clear(); }

  private:
    std::vector<int> triangles_;  // indices into points, three per triangle
    // Kept from frame to frame so that drawing allocates nothing.
    std::vector<SDL_Vertex> vertices_;
    std::vector<SDL_FPoint> ring_;
};

}  // namespace engine
