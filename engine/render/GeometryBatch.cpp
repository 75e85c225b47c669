/*
 * Collects triangles in vertices_ and indices_ and hands them to SDL in one call. Add flushes
 * first when the texture or blend mode differs from what is queued, then appends; Flush draws and
 * empties both lists. Queued triangles reach the renderer only through a flush, so one is needed
 * after the last Add.
 */
#include "engine/render/GeometryBatch.h"

namespace engine {

void GeometryBatch::Add(SDL_Renderer* renderer, SDL_Texture* texture, SDL_BlendMode blend,
                        const SDL_Vertex* vertices, int vertexCount, const int* indices,
                        int indexCount, const SDL_FRect* area) {
    if (vertexCount <= 0)
        return;
    if (!vertices_.empty() && (texture != texture_ || blend != blend_))
        Flush(renderer);
    texture_ = texture;
    blend_ = blend;
    // Incoming indices count from 0 within this draw, so they are shifted past the vertices
    // already queued: with 4 queued, 0, 1, 2 become 4, 5, 6.
    const int first = static_cast<int>(vertices_.size());
    if (area) {
        for (int i = 0; i < vertexCount; ++i) {
            SDL_Vertex v = vertices[i];
            // Maps coordinates from 0..1 into the sub-rectangle: with area x 0.5 and w 0.25, an x
            // of 1 becomes 0.75.
            v.tex_coord = {area->x + v.tex_coord.x * area->w, area->y + v.tex_coord.y * area->h};
            vertices_.push_back(v);
        }
    } else {
        vertices_.insert(vertices_.end(), vertices, vertices + vertexCount);
    }
    if (!indices) {
        for (int i = 0; i + 2 < vertexCount; i += 3)
            indices_.insert(indices_.end(), {first + i, first + i + 1, first + i + 2});
        return;
    }
    for (int i = 0; i + 2 < indexCount; i += 3) {
        // An index outside the vertices would read past them when the batch is drawn.
        const int a = indices[i], b = indices[i + 1], c = indices[i + 2];
        if (a < 0 || b < 0 || c < 0 || a >= vertexCount || b >= vertexCount || c >= vertexCount)
            continue;
        indices_.insert(indices_.end(), {first + a, first + b, first + c});
    }
}

void GeometryBatch::Flush(SDL_Renderer* renderer) {
    if (vertices_.empty())
        return;
    if (texture_) {
        SDL_SetTextureColorMod(texture_, 255, 255, 255);
        SDL_SetTextureAlphaMod(texture_, 255);
        SDL_SetTextureBlendMode(texture_, blend_);
    } else {
        SDL_SetRenderDrawBlendMode(renderer, blend_);
    }
    SDL_RenderGeometry(renderer, texture_, vertices_.data(), static_cast<int>(vertices_.size()),
                       indices_.data(), static_cast<int>(indices_.size()));
    vertices_.clear();
    indices_.clear();
}

}  // namespace engine
