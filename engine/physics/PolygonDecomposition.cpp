/*
 * Turns an outline into convex counter-clockwise pieces in stages: drop useless points, fix the
 * winding, return a small convex outline whole, otherwise cut off triangles until three points
 * remain. The order matters, because the convexity and ear tests read a positive cross product as
 * a left turn.
 */
#include "engine/physics/PolygonDecomposition.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr int kMaxConvexVertices = 8;
// Compared with cross products, which are twice a triangle's area, so the cut-off area is 5e-7.
constexpr float kMinArea2 = 1e-6f;

// Twice the signed area of the triangle o, a, b: (0,0), (1,0), (0,1) gives 1, and swapping a and b
// gives -1.
float Cross(Vec2 o, Vec2 a, Vec2 b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

bool IsConvex(const std::vector<Vec2>& ccw) {
    const std::size_t n = ccw.size();
    for (std::size_t i = 0; i < n; ++i)
        if (Cross(ccw[i], ccw[(i + 1) % n], ccw[(i + 2) % n]) <= 0.f)
            return false;
    return true;
}

// Needs a, b, c counter-clockwise. Points on an edge count as inside, so a corner merely touching
// a candidate ear rules it out.
bool InTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    return Cross(a, b, p) >= 0.f && Cross(b, c, p) >= 0.f && Cross(c, a, p) >= 0.f;
}

}  // namespace

float SignedArea2(const std::vector<Vec2>& outline) {
    float area = 0.f;
    for (std::size_t i = 0, n = outline.size(); i < n; ++i) {
        const Vec2 a = outline[i];
        const Vec2 b = outline[(i + 1) % n];
        area += a.x * b.y - b.x * a.y;
    }
    return area;
}

std::vector<std::vector<Vec2>> DecomposePolygon(std::vector<Vec2> outline, std::string& error) {
    // Repeated and collinear points add nothing and would make degenerate pieces.
    for (std::size_t i = 0; outline.size() >= 3 && i < outline.size();) {
        // Read again each round, since an erase shrinks the outline; i then stays put because the
        // next point has slid into its place.
        const std::size_t n = outline.size();
        const Vec2 prev = outline[(i + n - 1) % n];
        const Vec2 next = outline[(i + 1) % n];
        const Vec2 cur = outline[i];
        if ((cur - prev).Length() < 1e-4f || std::fabs(Cross(prev, cur, next)) < kMinArea2)
            outline.erase(outline.begin() + static_cast<std::ptrdiff_t>(i));
        else
            ++i;
    }
    if (outline.size() < 3) {
        error = "a polygon needs at least 3 distinct points that enclose an area";
        return {};
    }
    if (SignedArea2(outline) < 0.f)
        std::reverse(outline.begin(), outline.end());
    if (outline.size() <= kMaxConvexVertices && IsConvex(outline))
        return {outline};

    // Ear clipping: a simple polygon always has an ear; none means the outline crosses itself.
    std::vector<std::vector<Vec2>> pieces;
    std::vector<Vec2> rest = outline;
    // Each round removes one corner: a five-point outline is cut twice and its last three points
    // form the third triangle.
    while (rest.size() > 3) {
        const std::size_t n = rest.size();
        bool clipped = false;
        for (std::size_t i = 0; i < n && !clipped; ++i) {
            const Vec2 a = rest[(i + n - 1) % n];
            const Vec2 b = rest[i];
            const Vec2 c = rest[(i + 1) % n];
            if (Cross(a, b, c) <= kMinArea2)
                continue;
            bool empty = true;
            for (std::size_t k = 0; k < n && empty; ++k) {
                if (k == i || k == (i + 1) % n || k == (i + n - 1) % n)
                    continue;
                empty = !InTriangle(rest[k], a, b, c);
            }
            if (!empty)
                continue;
            pieces.push_back({a, b, c});
            rest.erase(rest.begin() + static_cast<std::ptrdiff_t>(i));
            clipped = true;
        }
        if (!clipped) {
            error = "the polygon's outline crosses itself";
            return {};
        }
    }
    if (Cross(rest[0], rest[1], rest[2]) > kMinArea2)
        pieces.push_back(rest);
    return pieces;
}

}  // namespace engine
