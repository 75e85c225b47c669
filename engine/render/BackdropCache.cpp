/*
 * Decides whether the backdrop has stood still for a frame and owns the texture it was composed
 * into. A frame calls Begin, then Hold for each picture, then Settle; only when Settle returns
 * true does Composed or ComposeInto serve that frame's stack.
 */
#include "engine/render/BackdropCache.h"

#include <utility>

namespace engine {
namespace {

bool Same(const SDL_Rect& a, const SDL_Rect& b) {
    return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}

// Floats are compared exactly, so the slightest movement counts as a change.
bool Same(const SDL_FRect& a, const SDL_FRect& b) {
    return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}

}  // namespace

bool BackdropCache::Picture::operator==(const Picture& o) const {
    // The serial, not the address: a texture made later may reuse a freed one's address.
    return serial == o.serial && Same(source, o.source) && Same(dest, o.dest) && tint == o.tint &&
           degrees == o.degrees && center.x == o.center.x && center.y == o.center.y &&
           flipX == o.flipX && flipY == o.flipY;
}

bool BackdropCache::Setting::operator==(const Setting& o) const {
    return background.r == o.background.r && background.g == o.background.g &&
           background.b == o.background.b && background.a == o.background.a && size.x == o.size.x &&
           size.y == o.size.y && quality == o.quality;
}

void BackdropCache::Begin() {
    // Swapping keeps the storage of both lists for reuse, so a steady stack needs no new
    // allocations.
    std::swap(held_, last_);
    held_.clear();
}

bool BackdropCache::Settle(const Setting& setting) {
    // hasLast_ matters after Clear: the emptied lists would compare equal and setting_ still holds
    // its old value.
    const bool same = hasLast_ && setting == setting_ && held_ == last_;
    if (!same)
        composed_.reset();
    setting_ = setting;
    hasLast_ = true;
    return same;
}

SDL_Texture* BackdropCache::ComposeInto(SDL_Renderer* renderer, SDL_Point size) {
    composed_.reset(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                      size.x, size.y));
    if (composed_) {
        // The copy already contains the background, so it replaces what is beneath it without
        // blending.
        SDL_SetTextureBlendMode(composed_.get(), SDL_BLENDMODE_NONE);
        SDL_SetTextureScaleMode(composed_.get(), SDL_ScaleModeNearest);
    }
    return Composed();
}

void BackdropCache::Clear() {
    held_.clear();
    last_.clear();
    hasLast_ = false;
    composed_.reset();
}

}  // namespace engine
