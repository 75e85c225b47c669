#pragma once
// An image on the renderer. Textures load through engine::Assets by path ("sprites/coin25.png");
// the renderer owns the SDL side, so a texture that outlives it simply lets go.
#include <SDL2/SDL_render.h>

#include <cstdint>
#include <memory>

#include "engine/core/Asset.h"

namespace engine {

// Shared by a renderer and its textures; cleared when the renderer (and with it every SDL
// texture it made) is gone.
struct RendererLife {
    bool alive = true;
};

class Texture final : public Asset {
  public:
    // Takes ownership of `texture` and of `pixels`, an ARGB8888 copy kept for drawing in
    // software (null elsewhere). `opaque`: every pixel has full alpha.
    Texture(SDL_Texture* texture, std::shared_ptr<RendererLife> life, bool opaque = false,
            SDL_Surface* pixels = nullptr);
    ~Texture() override;
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    SDL_Texture* Handle() const { return texture_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    bool Opaque() const { return opaque_; }
    const SDL_Surface* Pixels() const { return pixels_; }
    // Unique for the life of the program, unlike the address a later texture may reuse.
    std::uint64_t Serial() const { return serial_; }

  private:
    SDL_Texture* texture_;
    std::shared_ptr<RendererLife> life_;
    int width_ = 0;
    int height_ = 0;
    bool opaque_;
    SDL_Surface* pixels_;
    std::uint64_t serial_;
};

}  // namespace engine
