/*
 * Turns pictures into textures and keeps weak track of those it made. FromFile makes a texture
 * from the size alone when that can be read, leaving the decoding to a function the texture holds;
 * otherwise it decodes at once and goes through FromSurface. Target hands the textures the
 * renderer, the current settings and the shared life flag, which the destructor clears.
 * SetScaleMode reaches textures already made through the weak list and later ones through Target.
 */
#include "engine/render/PictureLoader.h"

#include <SDL2/SDL_image.h>

#include <algorithm>
#include <optional>
#include <string>

#include "engine/render/PictureFile.h"

namespace engine {

PictureLoader::PictureLoader(SDL_Renderer* renderer, bool software, bool decodeAhead,
                             SDL_ScaleMode scaleMode)
    : renderer_(renderer), software_(software), decodeAhead_(decodeAhead), scaleMode_(scaleMode) {
    // Initialised here, on one thread, before pictures are decoded on several.
    IMG_Init(IMG_INIT_PNG);
    SDL_RendererInfo info{};
    if (!software_ && SDL_GetRendererInfo(renderer_, &info) == 0) {
        // A limit of zero means the renderer states none, so the built-in one stays. The smaller
        // side wins: a reported 4096 lowers 8192 to 4096, while 16384 changes nothing.
        if (info.max_texture_width > 0)
            largest_.x = std::min(largest_.x, info.max_texture_width);
        if (info.max_texture_height > 0)
            largest_.y = std::min(largest_.y, info.max_texture_height);
    }
}

bool PictureLoader::Fits(int width, int height, std::string& why) const {
    if (width <= largest_.x && height <= largest_.y)
        return true;
    why = "a picture of " + std::to_string(width) + "x" + std::to_string(height) +
          " pixels, larger than the " + std::to_string(largest_.x) + "x" +
          std::to_string(largest_.y) + " this renderer can draw";
    return false;
}

PictureLoader::~PictureLoader() {
    // The textures share this flag and may outlive the loader, so it is set rather than the
    // textures being sought out.
    life_->alive = false;
}

TextureTarget PictureLoader::Target() const {
    return {renderer_, life_, software_, scaleMode_, decodeAhead_};
}

void PictureLoader::Track(const std::shared_ptr<Texture>& texture) {
    // Dropping dead entries on each addition keeps the list from growing with textures long gone.
    std::erase_if(textures_, [](const std::weak_ptr<Texture>& t) { return t.expired(); });
    textures_.push_back(texture);
}

std::shared_ptr<Texture> PictureLoader::FromFile(const std::filesystem::path& file,
                                                 std::string& why) {
    if (const std::optional<SDL_Point> size = PictureSize(file)) {
        if (!Fits(size->x, size->y, why))
            return nullptr;
        // The lambda holds its own copy of the path, as it may run long after this call returns.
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
    if (!Fits(picture->w, picture->h, why)) {
        SDL_FreeSurface(picture);
        return nullptr;
    }
    auto texture = FromSurface(picture, &why);
    // FromSurface copied the pixels, so the decoded picture is freed whether or not that worked.
    SDL_FreeSurface(picture);
    return texture;
}

std::shared_ptr<Texture> PictureLoader::FromSurface(SDL_Surface* surface, std::string* why) {
    auto texture = std::make_shared<Texture>(Target(), surface->w, surface->h, nullptr);
    std::string problem;
    // No decode function was given, so the pixels must go in now, while the caller's surface is
    // still there.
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
