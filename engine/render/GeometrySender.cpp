/*
 * Draws the triangles of one call straight away, after filtering them. Send gathers into kept_ the
 * indices of triangles that are valid and that Misses does not rule out, then passes the caller's
 * vertices untouched with that shorter index list. The rectangle Misses tests against stays in
 * force until the next SetBounds.
 */
#include "engine/render/GeometrySender.h"

#include <algorithm>

namespace engine {

void GeometrySender::Send(SDL_Renderer* renderer, SDL_Texture* texture, SDL_BlendMode blend,
                          const SDL_Vertex* vertices, int vertexCount, const int* indices,
                          int indexCount) {
    if (vertexCount <= 0)
        return;
    kept_.clear();
    // Without indices the vertices are numbered in order, so both forms share one loop; one or two
    // left over at the end make no triangle and are dropped.
    const int count = indices ? indexCount : vertexCount;
    for (int i = 0; i + 2 < count; i += 3) {
        const int a = indices ? indices[i] : i;
        const int b = indices ? indices[i + 1] : i + 1;
        const int c = indices ? indices[i + 2] : i + 2;
        if (a < 0 || b < 0 || c < 0 || a >= vertexCount || b >= vertexCount || c >= vertexCount)
            continue;
        if (Misses(vertices[a].position, vertices[b].position, vertices[c].position))
            continue;
        kept_.insert(kept_.end(), {a, b, c});
    }
    if (kept_.empty())
        return;
    if (texture) {
        SDL_SetTextureColorMod(texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(texture, 255);
        SDL_SetTextureBlendMode(texture, blend);
    } else {
        SDL_SetRenderDrawBlendMode(renderer, blend);
    }
    SDL_RenderGeometry(renderer, texture, vertices, vertexCount, kept_.data(),
                       static_cast<int>(kept_.size()));
}

void GeometrySender::SetBounds(const SDL_Rect& bounds) {
    // A negative width or height becomes 0, which keeps the right and bottom edges from falling
    // before the left and top ones in Misses.
    bounds_ = SDL_FRect{static_cast<float>(bounds.x), static_cast<float>(bounds.y),
                        static_cast<float>(std::max(bounds.w, 0)),
                        static_cast<float>(std::max(bounds.h, 0))};
}

bool GeometrySender::Misses(SDL_FPoint a, SDL_FPoint b, SDL_FPoint c) const {
    if (!bounds_)
        return false;
    // Wholly to one side of the bounds, it reaches no pixel within them.
    const SDL_FRect& r = *bounds_;
    // Touching an edge counts as outside: with x 0 and w 800, a triangle whose smallest x is 800
    // misses. The test is cautious, as a triangle slanting past a corner is kept though it shows
    // nothing.
    return std::max({a.x, b.x, c.x}) <= r.x || std::min({a.x, b.x, c.x}) >= r.x + r.w ||
           std::max({a.y, b.y, c.y}) <= r.y || std::min({a.y, b.y, c.y}) >= r.y + r.h;
}

}  // namespace engine
