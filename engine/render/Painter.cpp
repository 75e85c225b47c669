/*
 * Computes where a picture's four corners land on the output and which texture coordinates they
 * carry, so that mirroring and rotation are settled before any triangles are built.
 */
#include "engine/render/Painter.h"

#include <cmath>
#include <utility>

#include "engine/core/Vec2.h"
#include "engine/render/Texture.h"

namespace engine {

void PictureCorners(const PictureDraw& p, SDL_Vertex corners[4]) {
    const float w = static_cast<float>(p.texture->Width());
    const float h = static_cast<float>(p.texture->Height());
    float u0 = p.source.x / w;
    float u1 = (p.source.x + p.source.w) / w;
    float v0 = p.source.y / h;
    float v1 = (p.source.y + p.source.h) / h;
    // Mirroring swaps texture coordinates and leaves the corners in place, so their order still
    // fits kQuadIndices.
    if (p.flipX)
        std::swap(u0, u1);
    if (p.flipY)
        std::swap(v0, v1);
    const float radians = static_cast<float>(p.degrees) * kDegToRad;
    const float cosine = std::cos(radians);
    const float sine = std::sin(radians);
    // Rotates about the centre. With y down this turns clockwise: for a 100 x 100 picture at the
    // origin, centred on (50, 50) and turned 90 degrees, the top-left corner has dx and dy of -50
    // and lands at (100, 0), the top right.
    auto corner = [&](float x, float y, float u, float v) {
        const float dx = x - p.center.x;
        const float dy = y - p.center.y;
        return SDL_Vertex{{p.dest.x + p.center.x + dx * cosine - dy * sine,
                           p.dest.y + p.center.y + dx * sine + dy * cosine},
                          p.tint,
                          {u, v}};
    };
    corners[0] = corner(0, 0, u0, v0);
    corners[1] = corner(p.dest.w, 0, u1, v0);
    corners[2] = corner(0, p.dest.h, u0, v1);
    corners[3] = corner(p.dest.w, p.dest.h, u1, v1);
}

}  // namespace engine
