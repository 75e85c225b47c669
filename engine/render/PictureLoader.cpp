#include "engine/render/PictureLoader.h"

#include <SDL2/SDL_image.h>

#include <optional>

#include "engine/render/PictureFile.h"

namespace engine {

PictureLoader::PictureLoader(SDL_Renderer* renderer, bool software, WorkerPool* decodeAhead,
                             SDL_ScaleMode scaleMode)
    : renderer_(renderer), software_(software), decodeAhead_(decodeAhead), scaleMode_(scaleMode) {
    // Initialised here, on one thread, before pictures are decoded on several.
    IMG_Init(IMG_INIT_PNG);
}

PictureLoader::~PictureLoader() {
    life_->alive = false;
}

TextureTarget PictureLoader::Target() const {
    return {renderer_, life_, software_, scaleMode_, decodeAhead_};
}

void PictureLoader::Track(const std::shared_ptr<Texture>& texture) {
    std::erase_if(textures_, [](const std::weak_ptr<Texture>& t) { return t.expired(); });
    textures_.push_back(texture);
}

std::shared_ptr<Texture> PictureLoader::FromFile(const std::filesystem::path& file,
                                                 std::string& why) {
    if (const std::optional<SDL_Point> size = PictureSize(file)) {
        auto texture = std::make_shared<Texture>(
            Target(), size->x, size->y,
            [file](std::string& problem) { return DecodePicture(file, problem); });
        Track(texture);
        return texture;
    }
    // Other formats tell their size only by decoding.
    SDL_Surface* picture = DecodePicture(file, why);
    if (!picture)
        return nullptr;
    auto texture = FromSurface(picture, &why);
    SDL_FreeSurface(picture);
    return texture;
}

std::shared_ptr<Texture> PictureLoader::FromSurface(SDL_Surface* surface, std::string* why) {
    auto texture = std::make_shared<Texture>(Target(), surface->w, surface->h, nullptr);
    std::string problem;
    if (!texture->Fill(*surface, problem)) {
        if (why)
            *why = problem;
        return nullptr;
    }
    Track(texture);
    return texture;
}

void PictureLoader::SetScaleMode(SDL_ScaleMode mode) {
    scaleMode_ = mode;
    std::erase_if(textures_, [](const std::weak_ptr<Texture>& t) { return t.expired(); });
    for (const auto& weak : textures_)
        if (auto texture = weak.lock())
            texture->SetScaleMode(mode);
}

}  // namespace engine
