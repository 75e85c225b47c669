#pragma once
// The software path: frames drawn by our own raster straight into the output's surface (in
// memory, or the window's own, which is made anew when the window is resized). A
// picture drawn unturned at its own size is copied; one drawn larger or smaller is scaled once
// into a copy kept while it is drawn so, then copied; anything else goes as triangles.
#include <SDL2/SDL_surface.h>

#include <optional>

#include "engine/render/Painter.h"
#include "engine/render/ScaledCopies.h"
#include "engine/render/SoftwareRaster.h"

namespace engine {

class RenderOutput;

class SoftwarePainter final : public Painter {
  public:
    explicit SoftwarePainter(RenderOutput& output);

    void BeginFrame() override;
    void Clear(SDL_Color color) override {
        if (raster_)
            raster_->Clear(color);
    }
    void FillRect(const SDL_FRect& rect, SDL_Color color) override {
        if (raster_)
            raster_->FillRect(rect, color);
    }
    void DrawPicture(const PictureDraw& picture) override;
    void DrawTriangles(const Texture* texture, const SDL_Vertex* vertices, int vertexCount,
                       const int* indices, int indexCount) override;
    void SetClip(const SDL_Rect* clip) override {
        if (raster_)
            raster_->SetClip(clip);
    }
    void Finish() override {}
    void EndFrame() override { scaledCopies_.EndFrame(); }
    void SetQuality(const QualityLevel& quality) override;

  private:
    // Unturned pictures by copying; false when the picture must go as triangles.
    bool Copy(const PictureDraw& picture);

    RenderOutput& output_;
    SDL_Surface* target_ = nullptr;
    SDL_Point size_{0, 0};
    std::optional<SoftwareRaster> raster_;  // none while the output has no surface
    ScaledCopies scaledCopies_;
    bool linearFiltering_ = true;
};

}  // namespace engine
