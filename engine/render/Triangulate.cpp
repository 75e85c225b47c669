/*
 * Turns a polygon into index triples by shrinking a ring of corner indices, first ordered so that
 * its signed area is not negative; one sign test then serves both windings. A convex corner whose
 * triangle holds no other remaining corner is emitted and dropped from the ring.
 */
#include "engine/render/Triangulate.h"

#include <algorithm>
#include <numeric>

namespace engine {
namespace {

// Twice the signed area of abc: (0,0), (1,0), (0,1) gives 1, and swapping the last two gives -1.
float Cross(Vec2 a, Vec2 b, Vec2 c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

// Expects abc in positive order. Points on an edge count as inside, so a corner that only touches
// the triangle also blocks the ear.
bool Inside(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    return Cross(a, b, p) >= 0.f && Cross(b, c, p) >= 0.f && Cross(c, a, p) >= 0.f;
}

}  // namespace

// Ear clipping: fine for the few dozen corners a scene's shapes have.
std::vector<int> Triangulate(const std::vector<Vec2>& polygon) {
    std::vector<int> out;
    const int n = static_cast<int>(polygon.size());
    if (n < 3)
        return out;
    std::vector<int> left(static_cast<std::size_t>(n));
    std::iota(left.begin(), left.end(), 0);
    float area = 0.f;
    for (int i = 0; i < n; ++i) {
        const Vec2 a = polygon[static_cast<std::size_t>(i)];
        const Vec2 b = polygon[static_cast<std::size_t>((i + 1) % n)];
        area += a.x * b.y - b.x * a.y;
    }
    // Only the indices are reversed, so the output still refers to the caller's polygon.
    if (area < 0.f)
        std::reverse(left.begin(), left.end());

    auto at = [&](std::size_t i) { return polygon[static_cast<std::size_t>(left[i])]; };
    // Counts corners rejected in a row. A full lap without an ear ends the loop, which could
    // otherwise circle forever on degenerate input.
    std::size_t guard = 0;
    for (std::size_t i = 0; left.size() > 3 && guard < left.size();) {
        const std::size_t count = left.size();
        const std::size_t prev = (i + count - 1) % count;
        const std::size_t next = (i + 1) % count;
        bool ear = Cross(at(prev), at(i), at(next)) > 0.f;
        for (std::size_t k = 0; ear && k < count; ++k)
            if (k != prev && k != i && k != next && Inside(at(k), at(prev), at(i), at(next)))
                ear = false;
        if (ear) {
            out.insert(out.end(), {left[prev], left[i], left[next]});
            left.erase(left.begin() + static_cast<std::ptrdiff_t>(i));
            guard = 0;
            // After the erase, i already names the following corner; the modulo matters only when
            // the last one was removed.
            i = i % left.size();
        } else {
            i = next;
            ++guard;
        }
    }
    // Whatever is left (three corners, or a degenerate rest) closes as a fan.
    for (std::size_t k = 1; k + 1 < left.size(); ++k)
        out.insert(out.end(), {left[0], left[k], left[k + 1]});
    return out;
}

}  // namespace engine
