#pragma once
// Makes the textures of one output: from picture files, decoded the first time they are needed
// (a PNG's size comes from its header), and from surfaces (text, generated images). Keeps every
// texture it made filtered as the quality level says while it lives.
#include <SDL2/SDL_render.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Texture.h"

namespace engine {

class PictureLoader {
  public:
    // `software`: drawn by our own raster. `decodeAhead`: Prepare decodes on worker threads.
    PictureLoader(SDL_Renderer* renderer, bool software, bool decodeAhead, SDL_ScaleMode scaleMode);
    // The textures it made let go of their SDL side from then on (the renderer is gone).
    ~PictureLoader();
    PictureLoader(const PictureLoader&) = delete;
    PictureLoader& operator=(const PictureLoader&) = delete;

    // The widest and tallest picture it takes: what the renderer can hold, and never more than
    // this, which no art of a 2D game needs and which keeps a hostile file from taking
    // gigabytes.
    static constexpr int kLargestSide = 8192;

    // Null with `why` when the file is not a picture SDL_image can read, or is larger than the
    // renderer can draw.
    std::shared_ptr<Texture> FromFile(const std::filesystem::path& file, std::string& why);
    // A copy of `surface` (it stays the caller's); null with `why` on failure.
    std::shared_ptr<Texture> FromSurface(SDL_Surface* surface, std::string* why);
    void SetScaleMode(SDL_ScaleMode mode);

  private:
    TextureTarget Target() const;
    bool Fits(int width, int height, std::string& why) const;
    void Track(const std::shared_ptr<Texture>& texture);

    SDL_Renderer* renderer_;
    bool software_;
    bool decodeAhead_;
    SDL_ScaleMode scaleMode_;
    SDL_Point largest_{kLargestSide, kLargestSide};
    std::shared_ptr<RendererLife> life_ = std::make_shared<RendererLife>();
    std::vector<std::weak_ptr<Texture>> textures_;
};

}  // namespace engine
