/*
 * Saves a canvas as a PNG by copying its RGBA bytes into an SDL surface and handing that to
 * SDL_image. The alpha bytes are scanned first, since the result decides the surface's format and
 * how many bytes of each pixel are copied.
 */
#include "tools/assetgen/PngFile.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <vector>

namespace assetgen {

namespace {

bool isOpaque(const std::vector<std::uint8_t>& rgba) {
    // Alpha is the fourth byte of each pixel, hence the start at 3.
    for (std::size_t i = 3; i < rgba.size(); i += 4) {
        if (rgba[i] != 255) {
            return false;
        }
    }
    return true;
}

}  // namespace

void savePng(const Canvas& canvas, const std::filesystem::path& file) {
    // Pictures without transparency are stored without an alpha channel: a quarter less to pack.
    const std::vector<std::uint8_t> rgba = canvas.rgbaBytes();
    const bool opaque = isOpaque(rgba);
    const int bytesPerPixel = opaque ? 3 : 4;
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_CreateRGBSurfaceWithFormat(0, canvas.width(), canvas.height(), bytesPerPixel * 8,
                                       opaque ? SDL_PIXELFORMAT_RGB24 : SDL_PIXELFORMAT_RGBA32),
        &SDL_FreeSurface);
    if (!surface) {
        throw std::runtime_error("cannot create a surface for " + file.string() + ": " +
                                 SDL_GetError());
    }
    for (int y = 0; y < canvas.height(); ++y) {
        // Rows are found by pitch because SDL may pad them: 5 opaque pixels take 15 bytes, but the
        // next row starts at 16.
        auto* row = static_cast<std::uint8_t*>(surface->pixels) + y * surface->pitch;
        for (int x = 0; x < canvas.width(); ++x) {
            const std::uint8_t* px = &rgba[(static_cast<std::size_t>(y) * canvas.width() + x) * 4];
            // Both formats store red, green, blue in byte order, so copying 3 bytes simply leaves
            // the alpha out.
            std::copy_n(px, bytesPerPixel, row + x * bytesPerPixel);
        }
    }
    if (IMG_SavePNG(surface.get(), file.string().c_str()) != 0) {
        throw std::runtime_error("cannot write " + file.string() + ": " + IMG_GetError());
    }
}

}  // namespace assetgen
