#include "engine/render/Texture.h"

namespace engine {

Texture::Texture(SDL_Texture* texture, std::shared_ptr<RendererLife> life, bool opaque)
    : texture_(texture), life_(std::move(life)), opaque_(opaque) {
    SDL_QueryTexture(texture_, nullptr, nullptr, &width_, &height_);
}

Texture::~Texture() {
    // SDL frees a renderer's textures with it; freeing one again would touch freed memory.
    if (life_->alive)
        SDL_DestroyTexture(texture_);
}

}  // namespace engine
