#pragma once
// A region of a texture placed in the world: its pivot and how many pixels make one world unit.
// Loaded by path like a texture; pivot, world size and nine-slice insets come from the asset
// folder's manifest.json when it lists the image, else the pivot is the centre and
// 100 pixels make a unit.
#include <SDL2/SDL_rect.h>

#include <array>
#include <memory>

#include "engine/core/Asset.h"
#include "engine/core/Vec2.h"
#include "engine/render/Texture.h"

namespace engine {

class Sprite final : public Asset {
  public:
    Sprite(std::shared_ptr<Texture> texture, SDL_Rect rect, Vec2 pivot = {0.5f, 0.5f},
           float pixelsPerUnit = 100.f);

    const std::shared_ptr<Texture>& GetTexture() const { return texture_; }
    const SDL_Rect& Rect() const { return rect_; }
    // Fraction of the rect from its top-left corner, y down.
    Vec2 Pivot() const { return pivot_; }
    float PixelsPerUnit() const { return pixelsPerUnit_; }
    // The rect's size in world units.
    Vec2 WorldSize() const;
    // Nine-slice insets in pixels: left, top, right, bottom (all zero when not sliced).
    const std::array<int, 4>& Slice() const { return slice_; }
    void SetSlice(std::array<int, 4> slice) { slice_ = slice; }
    void Prepare() override { texture_->Prepare(); }

  private:
    std::shared_ptr<Texture> texture_;
    SDL_Rect rect_;
    Vec2 pivot_;
    float pixelsPerUnit_;
    std::array<int, 4> slice_{};
};

}  // namespace engine
