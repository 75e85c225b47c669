#pragma once
// The GPU path: draws go through SDL's accelerated renderer (which queues them itself) without
// the triangles that cannot show (GeometrySender), and what is opaque throughout is drawn
// without blending, which would only cost a read of the target. Large
// pictures leave out their clear parts and draw their solid parts unblended (AlphaCells): a
// software GL pays for every pixel it blends, and silhouettes over the sky are mostly clear.
#include <vector>

#include <SDL2/SDL_render.h>

#include "engine/render/GeometrySender.h"
#include "engine/render/Painter.h"

namespace engine {

class RenderOutput;

class GpuPainter final : public Painter {
  public:
    explicit GpuPainter(RenderOutput& output);

    void BeginFrame() override {}
    void Clear(SDL_Color color) override;
    void FillRect(const SDL_FRect& rect, SDL_Color color) override;
    void DrawPicture(const PictureDraw& picture) override;
    void DrawTriangles(const Texture* texture, const SDL_Vertex* vertices, int vertexCount,
                       const int* indices, int indexCount) override;
    void SetClip(const SDL_Rect* clip) override;
    void Finish() override;
    void EndFrame() override {}
    void SetQuality(const QualityLevel&) override {}

  private:
    void Queue(const Texture* texture, SDL_BlendMode blend, const SDL_Vertex* vertices,
               int vertexCount, const int* indices, int indexCount);
    // Large unturned pictures with clear or solid parts, cell by cell; false when it is not
    // such a picture.
    bool DrawByCells(const PictureDraw& picture);

    struct Quads {
        std::vector<SDL_Vertex> vertices;
        std::vector<int> indices;
    };

    RenderOutput& output_;
    SDL_Renderer* renderer_;
    GeometrySender sender_;
    Quads blended_;  // DrawByCells' quads to blend, and those solid throughout
    Quads solid_;
};

}  // namespace engine
