#pragma once
// A strip of ground under a surface line: the polygon from the line down to `bottom`, filled
// with a vertical gradient or a texture tiled along the line, and a grass edge along its top.
#include <memory>
#include <vector>

#include "engine/core/Color.h"
#include "engine/render/Sprite.h"
#include "engine/render/WorldRenderer.h"

namespace engine {

class TerrainStrip : public WorldRenderer {
  public:
    std::vector<Vec2> surface;  // local points, left to right
    float bottom = -10.f;       // local y the ground reaches down to
    Color topColor{0.47f, 0.33f, 0.20f, 1.f};
    Color bottomColor{0.29f, 0.20f, 0.12f, 1.f};
    // When set, the ground is this texture, `tileWidth` units per repeat along the line and
    // stretched from the line down to `bottom`; tinted by topColor/bottomColor.
    std::shared_ptr<Sprite> fill;
    float tileWidth = 4.f;
    float edgeWidth = 0.25f;  // world units; 0 draws no grass edge
    Color edgeColor{0.36f, 0.69f, 0.24f, 1.f};

    static void Describe(TypeBuilder<TerrainStrip>& t) {
        DescribeBase(t);
        t.Field("surface", &TerrainStrip::surface);
        t.Field("bottom", &TerrainStrip::bottom);
        t.Field("topColor", &TerrainStrip::topColor);
        t.Field("bottomColor", &TerrainStrip::bottomColor);
        t.Field("fill", &TerrainStrip::fill);
        t.Field("tileWidth", &TerrainStrip::tileWidth);
        t.Field("edgeWidth", &TerrainStrip::edgeWidth);
        t.Field("edgeColor", &TerrainStrip::edgeColor);
    }

    void Draw(Renderer& renderer, const RenderView& view) override;
    int OpaqueFromRow(const RenderView& view) const override;
    // Triangles of the ground fill as last drawn.
    int FillTriangleCount() const { return static_cast<int>(indices_.size() / 3); }

  private:
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    std::vector<SDL_FPoint> edge_;
    std::vector<int> edgeRuns_;  // where each run of edge_ starts
};

}  // namespace engine
