/*
 * Divides a picture into square cells and records for each whether anything in it or its margin
 * shows, and whether all of that is fully opaque. One pass over the pixel rows updates the cells
 * each row reaches, along with a flag for the whole picture.
 */
#include "engine/render/AlphaCells.h"

#include <algorithm>
#include <cstring>

namespace engine {

// Sizes round up, so a picture one pixel wider than a cell gets two columns. The starting values,
// visible and not solid, stand if the surface cannot be locked.
AlphaCells::AlphaCells(const SDL_Surface& picture)
    : columns_((picture.w + kSize - 1) / kSize),
      rows_((picture.h + kSize - 1) / kSize),
      visible_(static_cast<std::size_t>(columns_) * rows_, true),
      solid_(visible_.size(), false) {
    auto* surface = const_cast<SDL_Surface*>(&picture);
    const SDL_PixelFormat& format = *surface->format;
    if (!format.Amask) {
        opaque_ = format.palette == nullptr || !SDL_HasColorKey(surface);
        solid_.assign(solid_.size(), opaque_);
        return;
    }
    if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0)
        return;
    // The start values flip for the scan: a pixel with some alpha makes its cells visible, and one
    // short of full alpha makes them not solid.
    visible_.assign(visible_.size(), false);
    solid_.assign(solid_.size(), true);
    opaque_ = true;
    const int bytes = format.BytesPerPixel;
    for (int y = 0; y < surface->h; ++y) {
        const auto* row = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch;
        // The cells whose margin reaches this row.
        const int rowFrom = std::max(y - kMargin, 0) / kSize;
        const int rowTo = std::min((y + kMargin) / kSize, rows_ - 1);
        for (int column = 0; column < columns_; ++column) {
            // This row's pixels within the column's cells and their margin.
            const int from = std::max(column * kSize - kMargin, 0);
            const int to = std::min((column + 1) * kSize + kMargin, surface->w);
            bool any = false;
            bool full = true;
            for (int x = from; x < to; ++x) {
                Uint32 pixel = 0;
                // Copies just the pixel's own bytes, whatever its size and alignment.
                std::memcpy(&pixel, row + x * bytes, bytes);
                const Uint32 alpha = pixel & format.Amask;
                any = any || alpha != 0;
                full = full && alpha == format.Amask;
            }
            opaque_ = opaque_ && full;
            for (int r = rowFrom; r <= rowTo; ++r) {
                if (any)
                    visible_[Index(column, r)] = true;
                if (!full)
                    solid_[Index(column, r)] = false;
            }
        }
    }
    if (SDL_MUSTLOCK(surface))
        SDL_UnlockSurface(surface);
}

}  // namespace engine
