/*
 * Cuts a triangle to the rectangle from (0, 0) to (width, height) and appends what remains to the
 * output as separate triangles. The polygon is trimmed by one edge after another, each pass
 * reading the previous one's corners, and the final shape is split into a fan.
 */
#include "engine/render/ClipTriangle.h"

#include <algorithm>

namespace engine {
namespace {

// Colour and texture coordinates are interpolated along with the position, so the picture does not
// shift where it is cut. Adding 0.5 rounds bytes to the nearest value.
SDL_Vertex Mix(const SDL_Vertex& a, const SDL_Vertex& b, float t) {
    auto mix = [t](float x, float y) { return x + (y - x) * t; };
    auto mixByte = [&](Uint8 x, Uint8 y) {
        return static_cast<Uint8>(std::clamp(mix(x, y) + 0.5f, 0.f, 255.f));
    };
    return {{mix(a.position.x, b.position.x), mix(a.position.y, b.position.y)},
            {mixByte(a.color.r, b.color.r), mixByte(a.color.g, b.color.g),
             mixByte(a.color.b, b.color.b), mixByte(a.color.a, b.color.a)},
            {mix(a.tex_coord.x, b.tex_coord.x), mix(a.tex_coord.y, b.tex_coord.y)}};
}

}  // namespace

void ClipTriangle(const SDL_Vertex (&triangle)[3], float width, float height,
                  std::vector<SDL_Vertex>& out) {
    const auto inside = [&](const SDL_Vertex& v) {
        return v.position.x >= 0.f && v.position.x <= width && v.position.y >= 0.f &&
               v.position.y <= height;
    };
    // A triangle wholly inside is passed on with its vertices untouched.
    if (inside(triangle[0]) && inside(triangle[1]) && inside(triangle[2])) {
        out.insert(out.end(), triangle, triangle + 3);
        return;
    }
    // Sutherland-Hodgman against each edge of the rectangle: at most 3 + 4 corners remain.
    SDL_Vertex buffers[2][8];
    int counts[2] = {3, 0};
    std::copy(triangle, triangle + 3, buffers[0]);
    int current = 0;
    for (int edge = 0; edge < 4; ++edge) {
        // Signed distance inside the edge: x >= 0, x <= width, y >= 0, y <= height.
        const auto distance = [&](const SDL_Vertex& v) {
            switch (edge) {
                case 0:
                    return v.position.x;
                case 1:
                    return width - v.position.x;
                case 2:
                    return v.position.y;
                default:
                    return height - v.position.y;
            }
        };
        const SDL_Vertex* in = buffers[current];
        SDL_Vertex* result = buffers[1 - current];
        int n = 0;
        for (int i = 0; i < counts[current]; ++i) {
            const SDL_Vertex& a = in[i];
            // The index wraps round, so the side from the last corner back to the first is cut
            // too.
            const SDL_Vertex& b = in[(i + 1) % counts[current]];
            const float da = distance(a);
            const float db = distance(b);
            if (da >= 0.f)
                result[n++] = a;
            // One end is inside and the other outside, so da - db cannot be zero. With da = 2 and
            // db = -6 the crossing lies at 2 / 8 = 0.25 of the way from a to b.
            if ((da >= 0.f) != (db >= 0.f) && n < 8)
                result[n++] = Mix(a, b, da / (da - db));
        }
        counts[1 - current] = n;
        current = 1 - current;
        // Fewer than three corners enclose no area; nothing has been appended at this point.
        if (n < 3)
            return;
    }
    const SDL_Vertex* polygon = buffers[current];
    // The clipped shape is convex, so a fan from corner 0 covers it exactly: five corners give
    // (0,1,2), (0,2,3) and (0,3,4).
    for (int i = 1; i + 1 < counts[current]; ++i)
        out.insert(out.end(), {polygon[0], polygon[i], polygon[i + 1]});
}

}  // namespace engine
