/*
 * Looks up a ready-scaled surface for a texture region and makes one on a miss, so repeated draws
 * skip the scaling. Get asks Find first, then scales, mirrors and stores the result. Find and
 * EndFrame share the used flag: a hit sets it, and EndFrame drops entries without it and clears
 * the rest, so it must run once per frame, after drawing.
 */
#include "engine/render/ScaledCopies.h"

#include <algorithm>

namespace engine {
namespace {

// The pitch counts bytes and may include padding, so the step is taken on a byte pointer before
// the cast.
Uint32* Row(SDL_Surface* surface, int y) {
    return reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + y * surface->pitch);
}

void Mirror(SDL_Surface* surface, bool flipX, bool flipY) {
    if (flipX)
        for (int y = 0; y < surface->h; ++y)
            std::reverse(Row(surface, y), Row(surface, y) + surface->w);
    // Stopping at half the height keeps rows from being swapped back; with 5 rows, 0 and 4 then 1
    // and 3 swap, and row 2 stays.
    if (flipY)
        for (int y = 0; y < surface->h / 2; ++y)
            std::swap_ranges(Row(surface, y), Row(surface, y) + surface->w,
                             Row(surface, surface->h - 1 - y));
}

}  // namespace

// One-sided: a 65 wide copy serves a request for 64, but a 64 wide one does not serve 65, as it
// would lack a column.
bool ScaledCopies::Key::Serves(const Key& o) const {
    return serial == o.serial && part.x == o.part.x && part.y == o.part.y && part.w == o.part.w &&
           part.h == o.part.h && (width == o.width || width == o.width + 1) &&
           (height == o.height || height == o.height + 1) && flipX == o.flipX && flipY == o.flipY &&
           linear == o.linear;
}

const SDL_Surface* ScaledCopies::Get(const Texture& texture, const SDL_Rect& part, int width,
                                     int height, bool flipX, bool flipY, bool linear) {
    const Key key{texture.Serial(), part, width, height, flipX, flipY, linear};
    if (const Entry* entry = Find(key))
        return entry->surface.get();
    // SDL only reads the source while scaling.
    auto* source = const_cast<SDL_Surface*>(texture.Pixels());
    if (!source)
        return nullptr;
    // Takes the source's pixel format because SDL's soft stretch does not convert between formats.
    std::unique_ptr<SDL_Surface, FreeSurface> copy(
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, source->format->format));
    if (!copy)
        return nullptr;
    SDL_Rect to{0, 0, width, height};
    const int status = linear ? SDL_SoftStretchLinear(source, &part, copy.get(), &to)
                              : SDL_SoftStretch(source, &part, copy.get(), &to);
    if (status != 0)
        return nullptr;
    Mirror(copy.get(), flipX, flipY);
    // Stored as used, so it survives the EndFrame of the frame that made it. The cache keeps
    // ownership; the returned surface stays put when the vector grows.
    entries_.push_back({key, std::move(copy), true});
    return entries_.back().surface.get();
}

ScaledCopies::Entry* ScaledCopies::Find(const Key& key) {
    for (Entry& entry : entries_)
        if (entry.key.Serves(key)) {
            entry.used = true;
            return &entry;
        }
    return nullptr;
}

void ScaledCopies::EndFrame() {
    std::erase_if(entries_, [](const Entry& e) { return !e.used; });
    for (Entry& entry : entries_)
        entry.used = false;
}

}  // namespace engine
