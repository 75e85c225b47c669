/*
 * Checks a screenshot's name and writes the picture: the renderer's output is read back into a
 * surface in memory, which is then saved as PNG. Each failure returns false with SDL's error text
 * in `why`, which success leaves untouched.
 */
#include "engine/render/Screenshot.h"

#include <SDL2/SDL_image.h>

#include <memory>

namespace engine {

bool WritePng(SDL_Renderer* renderer, const std::filesystem::path& file, std::string& why) {
    int width = 0;
    int height = 0;
    if (SDL_GetRendererOutputSize(renderer, &width, &height) != 0) {
        why = SDL_GetError();
        return false;
    }
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> frame(
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    if (!frame) {
        why = SDL_GetError();
        return false;
    }
    if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, frame->pixels,
                             frame->pitch) != 0 ||
        IMG_SavePNG(frame.get(), file.string().c_str()) != 0) {
        why = "cannot write " + file.string() + ": " + SDL_GetError();
        return false;
    }
    return true;
}

bool IsPlainFileName(const std::string& name) {
    // A NUL is refused as well, since a C string made from the name would end there.
    return !name.empty() && name != "." && name != ".." &&
           name.find_first_of("/\\") == std::string::npos && name.find('\0') == std::string::npos;
}

}  // namespace engine
