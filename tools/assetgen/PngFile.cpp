/*
 * Turns a float canvas, whose colours are premultiplied by alpha, into an 8-bit image file. One
 * pass over the alpha values picks three or four bytes per pixel, a second fills an SDL surface of
 * that format with unpremultiplied bytes, and SDL_image writes it out. The surface is freed on
 * each way out, thrown errors included.
 */
#include "tools/assetgen/PngFile.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <stdexcept>

namespace assetgen {

namespace {

// Adding 0.5 before the cast rounds to nearest: 0.5 gives 127.5 + 0.5 = 128.
std::uint8_t toByte(float v) {
    return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
}

bool isOpaque(const Canvas& canvas) {
    for (int y = 0; y < canvas.height(); ++y) {
        for (int x = 0; x < canvas.width(); ++x) {
            // The limit is the alpha at which toByte starts to give 255, so dropping the channel
            // loses nothing.
            if (canvas.pixel(x, y)[3] < 1.0f - 0.5f / 255.0f) {
                return false;
            }
        }
    }
    return true;
}

}  // namespace

void savePng(const Canvas& canvas, const std::filesystem::path& file) {
    // Pictures without transparency are stored without an alpha channel: a quarter less to pack.
    const bool opaque = isOpaque(canvas);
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
        // Rows are found through pitch because SDL may pad them beyond width * bytesPerPixel.
        auto* row = static_cast<std::uint8_t*>(surface->pixels) + y * surface->pitch;
        for (int x = 0; x < canvas.width(); ++x) {
            const float* px = canvas.pixel(x, y);
            float alpha = px[3];
            // Zero alpha would divide by zero; such pixels become black.
            float unpremultiply = alpha > 0.0f ? 1.0f / alpha : 0.0f;
            std::uint8_t* out = row + x * bytesPerPixel;
            out[0] = toByte(px[0] * unpremultiply);
            out[1] = toByte(px[1] * unpremultiply);
            out[2] = toByte(px[2] * unpremultiply);
            if (!opaque) {
                out[3] = toByte(alpha);
                if (out[3] == 0) {
                    out[0] = out[1] = out[2] = 0;  // fully clear pixels all alike pack better
                }
            }
        }
    }
    if (IMG_SavePNG(surface.get(), file.string().c_str()) != 0) {
        throw std::runtime_error("cannot write " + file.string() + ": " + IMG_GetError());
    }
}

}  // namespace assetgen
