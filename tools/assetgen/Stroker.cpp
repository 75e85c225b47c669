/*
 * Converts centre lines into closed polygons that together cover the stroke: a rectangle per
 * segment, a wedge or disc per corner, and discs at round ends. strokeOutline first drops repeated
 * points, then hands pieces to addPiece, directly or through addJoin and addDisc. The pieces
 * overlap freely and are not merged, so the result is meant to be filled as one set.
 */
#include "tools/assetgen/Stroker.h"

#include <algorithm>
#include <cmath>

namespace assetgen {

namespace {

float signedArea(const std::vector<Vec2>& points) {
    float area = 0.0f;
    for (std::size_t i = 0; i < points.size(); ++i) {
        area += cross(points[i], points[(i + 1) % points.size()]);
    }
    return area * 0.5f;
}

void addPiece(std::vector<Polyline>& out, std::vector<Vec2> points) {
    // Giving all pieces the same orientation makes overlaps add up instead of cancelling under a
    // nonzero winding fill.
    if (signedArea(points) < 0.0f) {
        std::reverse(points.begin(), points.end());
    }
    out.push_back({std::move(points), true});
}

void addDisc(std::vector<Polyline>& out, Vec2 centre, float radius, float tolerance) {
    // Picks the widest step whose chord strays from the circle by at most tolerance: radius 10 and
    // tolerance 0.1 give 23 sides. Tolerance must be above zero, or the step would be zero.
    float step = radius > tolerance ? 2.0f * std::acos(1.0f - tolerance / radius) : kPi * 0.5f;
    int n = std::clamp(static_cast<int>(std::ceil(2.0f * kPi / step)), 8, 256);
    std::vector<Vec2> points;
    for (int i = 0; i < n; ++i) {
        points.push_back(centre +
                         polar(radius, 2.0f * kPi * static_cast<float>(i) / static_cast<float>(n)));
    }
    addPiece(out, std::move(points));
}

// Fills the wedge between two consecutive segments on the outside of the turn. A shallow turn
// gets a triangle (indistinguishable from a round join), a sharp one a full disc.
void addJoin(std::vector<Polyline>& out, Vec2 before, Vec2 at, Vec2 after, float halfWidth,
             float tolerance) {
    Vec2 d0 = normalized(at - before), d1 = normalized(after - at);
    float turn = std::atan2(cross(d0, d1), dot(d0, d1));
    // 0.35 radians is about 20 degrees. The sign of the turn selects the outer side, where the
    // segment rectangles leave a gap.
    if (std::fabs(turn) < 0.35f) {
        float side = turn > 0.0f ? -1.0f : 1.0f;
        addPiece(out, {at, at + perpendicular(d0) * (halfWidth * side),
                       at + perpendicular(d1) * (halfWidth * side)});
    } else {
        addDisc(out, at, halfWidth, tolerance);
    }
}

std::vector<Vec2> withoutRepeats(const std::vector<Vec2>& points, bool closed) {
    std::vector<Vec2> clean;
    for (Vec2 p : points) {
        // Compares with the last point kept, not the last one read, so a run of tiny steps still
        // counts once it has drifted far enough. Zero-length segments would have no direction to
        // normalize.
        if (clean.empty() || length(p - clean.back()) > 1e-4f) {
            clean.push_back(p);
        }
    }
    if (closed && clean.size() > 1 && length(clean.front() - clean.back()) <= 1e-4f) {
        clean.pop_back();
    }
    return clean;
}

}  // namespace

std::vector<Polyline> strokeOutline(const std::vector<Polyline>& lines, float halfWidth,
                                    LineCap cap, float tolerance) {
    std::vector<Polyline> out;
    for (const Polyline& line : lines) {
        std::vector<Vec2> pts = withoutRepeats(line.points, line.closed);
        if (pts.empty()) {
            continue;
        }
        if (pts.size() == 1) {
            // A lone point has no direction, so only a round cap can give it a shape; this is how
            // the font's full stop appears.
            if (cap == LineCap::Round) {
                addDisc(out, pts[0], halfWidth, tolerance);
            }
            continue;
        }
        std::size_t n = pts.size();
        // A closed line also has a segment from last point to first and a join at every point: 4
        // points give 4 segments and 4 joins, against 3 and 2 when open.
        std::size_t segments = line.closed ? n : n - 1;
        for (std::size_t i = 0; i < segments; ++i) {
            Vec2 a = pts[i], b = pts[(i + 1) % n];
            Vec2 offset = perpendicular(normalized(b - a)) * halfWidth;
            addPiece(out, {a + offset, b + offset, b - offset, a - offset});
        }
        std::size_t firstJoin = line.closed ? 0 : 1;
        std::size_t lastJoin = line.closed ? n : n - 1;
        for (std::size_t i = firstJoin; i < lastJoin; ++i) {
            addJoin(out, pts[(i + n - 1) % n], pts[i], pts[(i + 1) % n], halfWidth, tolerance);
        }
        if (!line.closed && cap == LineCap::Round) {
            addDisc(out, pts.front(), halfWidth, tolerance);
            addDisc(out, pts.back(), halfWidth, tolerance);
        }
    }
    return out;
}

}  // namespace assetgen
