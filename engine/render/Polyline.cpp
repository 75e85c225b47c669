/*
 * Turns a run of points into an indexed triangle mesh for a stroked line. One pass over the points
 * writes a small, fixed-order group of vertices for each, and a second pass joins neighbouring
 * groups into quads by index arithmetic alone, so the two passes must agree on that order. The
 * caller's mesh is cleared first and its storage reused.
 */
#include "engine/render/Polyline.h"

#include <algorithm>
#include <cmath>

namespace engine {

void StrokePolyline(const SDL_FPoint* points, int count, float width, SDL_Color color, bool soft,
                    PolylineMesh& mesh) {
    std::vector<SDL_Vertex>& vertices = mesh.vertices;
    std::vector<int>& indices = mesh.indices;
    vertices.clear();
    indices.clear();
    if (count < 2 || width <= 0.f)
        return;
    const float half = width * 0.5f;
    constexpr float kFeather = 1.f;
    const SDL_Color clear{color.r, color.g, color.b, 0};
    const int perPoint = soft ? 4 : 2;
    auto normalOf = [](SDL_FPoint a, SDL_FPoint b) {
        const float dx = b.x - a.x;
        const float dy = b.y - a.y;
        const float length = std::sqrt(dx * dx + dy * dy);
        return length > 0.f ? SDL_FPoint{-dy / length, dx / length} : SDL_FPoint{0.f, 0.f};
    };
    for (int i = 0; i < count; ++i) {
        const SDL_FPoint before = i > 0 ? normalOf(points[i - 1], points[i]) : SDL_FPoint{};
        const SDL_FPoint after = i + 1 < count ? normalOf(points[i], points[i + 1]) : SDL_FPoint{};
        SDL_FPoint n{before.x + after.x, before.y + after.y};
        const float length = std::sqrt(n.x * n.x + n.y * n.y);
        if (length > 0.f) {
            const SDL_FPoint unit{n.x / length, n.y / length};
            const SDL_FPoint side = i > 0 ? before : after;
            // Dividing by the cosine keeps the line's width through a bend: a right-angle turn
            // gives 0.707, so the offset grows to 1.414 times half the width. The floor of 0.5
            // caps that growth at twice.
            const float cosine = std::max(unit.x * side.x + unit.y * side.y, 0.5f);
            n = {unit.x / cosine, unit.y / cosine};
        }
        const SDL_FPoint p = points[i];
        // The push order sets the indices used below: 0 and 1 are the solid edges, 2 and 3 the
        // clear ones outside them.
        auto at = [&](float offset, SDL_Color c) {
            vertices.push_back({{p.x + n.x * offset, p.y + n.y * offset}, c, {0.f, 0.f}});
        };
        at(half, color);
        at(-half, color);
        if (soft) {
            at(half + kFeather, clear);
            at(-half - kFeather, clear);
        }
    }
    auto quad = [&](int a, int b, int c, int d) {
        indices.insert(indices.end(), {a, b, c, b, d, c});
    };
    for (int i = 0; i + 1 < count; ++i) {
        // For a soft line's second segment s is 4 and e is 8: the core is 4, 5, 8, 9 and the
        // fading edges are 6, 4, 10, 8 and 5, 7, 9, 11.
        const int s = i * perPoint;
        const int e = s + perPoint;
        quad(s, s + 1, e, e + 1);
        if (soft) {
            quad(s + 2, s, e + 2, e);
            quad(s + 1, s + 3, e + 1, e + 3);
        }
    }
}

}  // namespace engine
