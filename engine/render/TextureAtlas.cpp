/*
 * Packs small pictures into shared pages and reports where each one lies. Find answers from
 * places_ when it can; otherwise a picture waits in candidates_ until the next frame, then
 * Allocate reserves a spot and CopyInto draws the picture there with its border. Allocate sets
 * full_ when no page has room and no more may be made, and EndFrame then decides whether to drop
 * everything. A Place pointer stays valid until Clear, which EndFrame may call, so EndFrame has to
 * come after the frame's draws.
 */
#include "engine/render/TextureAtlas.h"

#include <algorithm>

#include "engine/render/Texture.h"

namespace engine {
namespace {

constexpr int kPageSize = 1024;
constexpr int kMaxPages = 4;
// Larger pictures are few and big: they gain little from sharing and would fill pages fast.
constexpr int kMaxSide = 256;
// A copy not drawn for this many frames no longer counts as in use.
constexpr int kStaleFrames = 120;

}  // namespace

const TextureAtlas::Place* TextureAtlas::Find(SDL_Renderer* renderer, const Texture& texture,
                                              SDL_ScaleMode scaleMode) {
    if (const auto it = places_.find(texture.Serial()); it != places_.end()) {
        it->second.lastUsed = frame_;
        for (Page& page : pages_)
            if (page.texture == it->second.page && page.scaleMode != scaleMode) {
                SDL_SetTextureScaleMode(page.texture, scaleMode);
                page.scaleMode = scaleMode;
            }
        return &it->second;
    }
    const int w = texture.Width();
    const int h = texture.Height();
    if (w <= 0 || h <= 0 || w > kMaxSide || h > kMaxSide)
        return nullptr;
    // Drawn first in frame 7, a picture is noted and refused, also for further draws in that
    // frame; a draw in frame 8 moves it in. A picture that skips a frame starts over, since
    // EndFrame drops its entry.
    const auto [candidate, fresh] = candidates_.try_emplace(texture.Serial(), frame_);
    if (fresh || candidate->second == frame_)
        return nullptr;
    candidates_.erase(candidate);
    SDL_Texture* source = texture.Handle();
    Page* page = nullptr;
    SDL_Point at{};
    if (!source || !Allocate(renderer, w + 2, h + 2, scaleMode, page, at))
        return nullptr;
    CopyInto(renderer, source, w, h, page->texture, at);
    const float size = static_cast<float>(kPageSize);
    // Leaves the border out: a picture 64 wide placed at x 0 gets area x 1/1024 and width 64/1024.
    const Place place{
        page->texture, {(at.x + 1) / size, (at.y + 1) / size, w / size, h / size}, frame_};
    return &places_.emplace(texture.Serial(), place).first->second;
}

bool TextureAtlas::Allocate(SDL_Renderer* renderer, int w, int h, SDL_ScaleMode scaleMode,
                            Page*& page, SDL_Point& at) {
    for (Page& p : pages_) {
        // Copies fill rows from left to right: at cursor 1000 a width of 34 would pass 1024, so a
        // new row starts below the tallest copy of this one.
        if (p.cursorX + w > kPageSize) {
            p.shelfY += p.shelfHeight;
            p.shelfHeight = 0;
            p.cursorX = 0;
        }
        if (p.shelfY + h > kPageSize)
            continue;
        at = {p.cursorX, p.shelfY};
        p.cursorX += w;
        p.shelfHeight = std::max(p.shelfHeight, h);
        page = &p;
        return true;
    }
    if (static_cast<int>(pages_.size()) >= kMaxPages) {
        full_ = true;
        return false;
    }
    if (!canMakePages_)
        return false;
    SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888,
                                             SDL_TEXTUREACCESS_TARGET, kPageSize, kPageSize);
    if (!texture) {
        // A renderer without drawable textures: pictures are simply drawn one by one.
        canMakePages_ = false;
        return false;
    }
    SDL_SetTextureScaleMode(texture, scaleMode);
    // The new page is cleared to transparent, since a fresh target texture has undefined contents;
    // the caller's target and draw colour are put back afterwards.
    SDL_Texture* previous = SDL_GetRenderTarget(renderer);
    Uint8 r, g, b, a;
    SDL_GetRenderDrawColor(renderer, &r, &g, &b, &a);
    SDL_SetRenderTarget(renderer, texture);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
    SDL_RenderClear(renderer);
    SDL_SetRenderTarget(renderer, previous);
    SDL_SetRenderDrawColor(renderer, r, g, b, a);
    pages_.push_back({texture, scaleMode, 0, h, w});
    at = {0, 0};
    // This pointer lasts only until pages_ grows again, so Find uses it at once.
    page = &pages_.back();
    return true;
}

void TextureAtlas::CopyInto(SDL_Renderer* renderer, SDL_Texture* source, int w, int h,
                            SDL_Texture* page, SDL_Point at) {
    SDL_Texture* previous = SDL_GetRenderTarget(renderer);
    SDL_SetRenderTarget(renderer, page);
    // No blending and neutral mods, so the page receives the picture's colour and alpha unchanged.
    SDL_SetTextureBlendMode(source, SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(source, 255, 255, 255);
    SDL_SetTextureAlphaMod(source, 255);
    // The picture, then its edge rows, columns and corners once more just outside it.
    const int x = at.x + 1;
    const int y = at.y + 1;
    const SDL_Rect pieces[][2] = {
        {{0, 0, w, h}, {x, y, w, h}},
        {{0, 0, w, 1}, {x, y - 1, w, 1}},
        {{0, h - 1, w, 1}, {x, y + h, w, 1}},
        {{0, 0, 1, h}, {x - 1, y, 1, h}},
        {{w - 1, 0, 1, h}, {x + w, y, 1, h}},
        {{0, 0, 1, 1}, {x - 1, y - 1, 1, 1}},
        {{w - 1, 0, 1, 1}, {x + w, y - 1, 1, 1}},
        {{0, h - 1, 1, 1}, {x - 1, y + h, 1, 1}},
        {{w - 1, h - 1, 1, 1}, {x + w, y + h, 1, 1}},
    };
    for (const auto& [from, to] : pieces)
        SDL_RenderCopy(renderer, source, &from, &to);
    SDL_SetRenderTarget(renderer, previous);
}

void TextureAtlas::EndFrame() {
    ++frame_;
    std::erase_if(candidates_, [this](const auto& entry) { return entry.second < frame_ - 1; });
    if (!full_)
        return;
    full_ = false;
    // Full of pictures nobody draws any more (texts long changed): start the pages afresh and
    // let the pictures still in use move in again.
    const auto live = std::count_if(places_.begin(), places_.end(), [this](const auto& entry) {
        return entry.second.lastUsed >= frame_ - kStaleFrames;
    });
    // With 10 places, 4 still in use clears the pages, since 8 is below 10, while 5 keeps them;
    // the next Allocate that finds no room then sets full_ again.
    if (live * 2 < static_cast<std::ptrdiff_t>(places_.size()))
        Clear();
}

void TextureAtlas::Clear() {
    for (const Page& page : pages_)
        SDL_DestroyTexture(page.texture);
    pages_.clear();
    places_.clear();
}

}  // namespace engine
