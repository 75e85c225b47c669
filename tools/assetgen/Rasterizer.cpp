/*
 * Converts closed contours into a mask of per-pixel coverage with a scanline sweep. Contours
 * become edges sorted by their top, and the sweep goes down the clipped box in sub-scanlines,
 * keeping a list of the edges that cross the current one. Sorted crossings and the fill rule give
 * covered spans, which are collected per pixel row and then averaged into the mask. The sweep
 * depends on sample heights only ever increasing.
 */
#include "tools/assetgen/Rasterizer.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace assetgen {

namespace {

// Sets the vertical precision only, since horizontal coverage is computed exactly.
constexpr int kSubScanlines = 16;

struct Edge {
    float x0, y0, x1, y1;  // y0 < y1
    int winding;
    float slope;  // dx/dy
};

struct Crossing {
    float x;
    int winding;
};

std::vector<Edge> buildEdges(const std::vector<Polyline>& contours) {
    std::vector<Edge> edges;
    for (const Polyline& contour : contours) {
        std::size_t n = contour.points.size();
        for (std::size_t i = 0; i < n; ++i) {
            Vec2 a = contour.points[i];
            // The modulo joins the last point to the first, which closes the contour.
            Vec2 b = contour.points[(i + 1) % n];
            // Horizontal edges cannot cross a sub-scanline, and their slope would divide by zero.
            if (a.y == b.y) {
                continue;
            }
            int winding = 1;
            // Edges are stored top to bottom; winding remembers the original direction for the
            // non-zero rule.
            if (a.y > b.y) {
                std::swap(a, b);
                winding = -1;
            }
            edges.push_back({a.x, a.y, b.x, b.y, winding, (b.x - a.x) / (b.y - a.y)});
        }
    }
    std::sort(edges.begin(), edges.end(), [](const Edge& l, const Edge& r) { return l.y0 < r.y0; });
    return edges;
}

// Adds a covered run [from, to) of one sub-scanline: whole pixels through a running sum, the two
// partial end pixels directly.
void addSpan(float from, float to, std::vector<float>& partial, std::vector<float>& runDelta) {
    if (to <= from) {
        return;
    }
    int first = static_cast<int>(from);
    int last = static_cast<int>(to);
    if (first == last) {
        partial[first] += to - from;
        return;
    }
    // For a span from 1.25 to 4.5, pixel 1 gets 0.75, pixel 4 gets 0.5, and the +1 at 2 and -1 at
    // 4 make pixels 2 and 3 full once summed.
    partial[first] += static_cast<float>(first + 1) - from;
    runDelta[first + 1] += 1.0f;
    runDelta[last] -= 1.0f;
    partial[last] += to - static_cast<float>(last);
}

}  // namespace

CoverageMask rasterize(const std::vector<Polyline>& contours, FillRule rule, int clipWidth,
                       int clipHeight) {
    CoverageMask mask;
    std::vector<Edge> edges = buildEdges(contours);
    if (edges.empty()) {
        return mask;
    }
    float minX = std::numeric_limits<float>::max(), maxX = -minX;
    float minY = minX, maxY = -minX;
    for (const Edge& e : edges) {
        minX = std::min({minX, e.x0, e.x1});
        maxX = std::max({maxX, e.x0, e.x1});
        minY = std::min(minY, e.y0);
        maxY = std::max(maxY, e.y1);
    }
    int x0 = std::max(0, static_cast<int>(std::floor(minX)));
    int x1 = std::min(clipWidth, static_cast<int>(std::ceil(maxX)));
    int y0 = std::max(0, static_cast<int>(std::floor(minY)));
    int y1 = std::min(clipHeight, static_cast<int>(std::ceil(maxY)));
    // Shapes wholly outside the clip area give the empty mask.
    if (x0 >= x1 || y0 >= y1) {
        return mask;
    }
    mask.x0 = x0;
    mask.y0 = y0;
    mask.width = x1 - x0;
    mask.height = y1 - y0;
    mask.values.assign(static_cast<std::size_t>(mask.width) * mask.height, 0.0f);

    // A span ending at the right border has last equal to mask.width, so the arrays need room past
    // the final pixel.
    std::vector<float> partial(mask.width + 2), runDelta(mask.width + 2);
    std::vector<const Edge*> active;
    std::vector<Crossing> crossings;
    std::size_t nextEdge = 0;
    const float left = static_cast<float>(x0), right = static_cast<float>(x1);

    for (int y = y0; y < y1; ++y) {
        std::fill(partial.begin(), partial.end(), 0.0f);
        std::fill(runDelta.begin(), runDelta.end(), 0.0f);
        for (int s = 0; s < kSubScanlines; ++s) {
            float sy = static_cast<float>(y) + (static_cast<float>(s) + 0.5f) / kSubScanlines;
            // Edges count from y0 up to but not including y1. At a shared corner one edge leaves
            // as the next enters, so the corner is not counted twice.
            while (nextEdge < edges.size() && edges[nextEdge].y0 <= sy) {
                active.push_back(&edges[nextEdge++]);
            }
            std::erase_if(active, [sy](const Edge* e) { return e->y1 <= sy; });
            crossings.clear();
            for (const Edge* e : active) {
                crossings.push_back({e->x0 + (sy - e->y0) * e->slope, e->winding});
            }
            std::sort(crossings.begin(), crossings.end(),
                      [](const Crossing& l, const Crossing& r) { return l.x < r.x; });
            int winding = 0;
            float spanStart = 0.0f;
            for (const Crossing& c : crossings) {
                bool wasInside = rule == FillRule::NonZero ? winding != 0 : (winding & 1) != 0;
                winding += c.winding;
                bool inside = rule == FillRule::NonZero ? winding != 0 : (winding & 1) != 0;
                if (!wasInside && inside) {
                    spanStart = c.x;
                } else if (wasInside && !inside) {
                    // Clamping comes after the winding count, so a shape starting left of the box
                    // still fills from its first column. Spans wholly outside shrink to nothing
                    // and addSpan drops them.
                    float from = std::clamp(spanStart, left, right) - left;
                    float to = std::clamp(c.x, left, right) - left;
                    addSpan(from, to, partial, runDelta);
                }
            }
        }
        float run = 0.0f;
        float* row = &mask.values[static_cast<std::size_t>(y - y0) * mask.width];
        for (int x = 0; x < mask.width; ++x) {
            run += runDelta[x];
            row[x] = std::clamp((run + partial[x]) / kSubScanlines, 0.0f, 1.0f);
        }
    }
    return mask;
}

}  // namespace assetgen
