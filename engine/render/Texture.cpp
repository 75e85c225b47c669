#include "engine/render/Texture.h"

#include <atomic>

namespace engine {

Texture::Texture(SDL_Texture* texture, std::shared_ptr<RendererLife> life, bool opaque,
                 SDL_Surface* pixels)
    : texture_(texture), life_(std::move(life)), opaque_(opaque), pixels_(pixels) {
    static std::atomic<std::uint64_t> nextSerial{1};
    serial_ = nextSerial++;
    SDL_QueryTexture(texture_, nullptr, nullptr, &width_, &height_);
}

Texture::~Texture() {
    SDL_FreeSurface(pixels_);
    // SDL frees a renderer's textures with it; freeing one again would touch freed memory.
    if (life_->alive)
        SDL_DestroyTexture(texture_);
}

}  // namespace engine
