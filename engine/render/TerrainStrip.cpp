/*
 * Draws ground as a chain of columns under the visible segments of the surface line, with the line
 * itself as grass on top. Draw turns local points into screen positions, gathers fill triangles
 * and edge points in the member vectors, then sends the fill before the edge so the grass lies
 * over it. OpaqueFromRow reads the same settings but none of those vectors, so it does not depend
 * on Draw having run. It answers view.height, meaning no covered rows, whenever its checks do not
 * hold.
 */
#include "engine/render/TerrainStrip.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Object.h"
#include "engine/render/Renderer.h"

namespace engine {

void TerrainStrip::Draw(Renderer& renderer, const RenderView& view) {
    // Emptied before the early return, so a line of fewer than two points leaves FillTriangleCount
    // at 0 and not at the last drawn count.
    vertices_.clear();
    indices_.clear();
    edge_.clear();
    edgeRuns_.clear();
    if (surface.size() < 2)
        return;
    const Object& object = GetObject();
    const SDL_Color top = ToSdlColor(topColor);
    const SDL_Color low = ToSdlColor(bottomColor);
    const Texture* texture = fill ? fill->GetTexture().get() : nullptr;
    // Keeps the divisions by tile finite and lets the splitting loop advance when tileWidth is
    // zero or negative.
    const float tile = std::max(tileWidth, 1e-3f);

    // One quad from the line down to the bottom, for local x in [x0, x1] of segment a-b.
    auto column = [&](Vec2 a, Vec2 b, float x0, float x1, float u0, float u1) {
        auto lineAt = [&](float x) {
            // A vertical segment has no slope to divide by; both its top corners take a's height
            // and the column has no width.
            const float t = b.x != a.x ? (x - a.x) / (b.x - a.x) : 0.f;
            return Vec2{x, a.y + (b.y - a.y) * t};
        };
        SDL_FPoint uv0{0.f, 0.f};
        SDL_FPoint uv1{0.f, 1.f};
        if (texture) {
            const SDL_Rect& r = fill->Rect();
            const float w = static_cast<float>(texture->Width());
            const float h = static_cast<float>(texture->Height());
            uv0 = {(r.x + u0 * r.w) / w, r.y / h};
            uv1 = {(r.x + u1 * r.w) / w, (r.y + r.h) / h};
        }
        const int first = static_cast<int>(vertices_.size());
        const auto put = [&](Vec2 local, SDL_Color c, SDL_FPoint uv) {
            vertices_.push_back({view.ToScreen(object.TransformPoint(local)), c, uv});
        };
        put(lineAt(x0), top, {uv0.x, uv0.y});
        put(lineAt(x1), top, {uv1.x, uv0.y});
        put({x0, bottom}, low, {uv0.x, uv1.y});
        put({x1, bottom}, low, {uv1.x, uv1.y});
        indices_.insert(indices_.end(),
                        {first, first + 1, first + 2, first + 1, first + 3, first + 2});
    };

    const float margin = view.pixelsPerUnit * edgeWidth + 2.f;
    for (std::size_t i = 0; i + 1 < surface.size(); ++i) {
        const Vec2 a = surface[i];
        const Vec2 b = surface[i + 1];
        const SDL_FPoint sa = view.ToScreen(object.TransformPoint(a));
        const SDL_FPoint sb = view.ToScreen(object.TransformPoint(b));
        if (std::max(sa.x, sb.x) < -margin || std::min(sa.x, sb.x) > view.width + margin)
            continue;
        // Culled segments break the grass edge into runs.
        if (edge_.empty() || edge_.back().x != sa.x || edge_.back().y != sa.y) {
            edgeRuns_.push_back(static_cast<int>(edge_.size()));
            edge_.push_back(sa);
        }
        edge_.push_back(sb);
        if (!texture || b.x <= a.x) {
            column(a, b, a.x, b.x, 0.f, 1.f);
            continue;
        }
        // Texture coordinates cannot wrap, so a segment splits where a tile ends.
        float tileStart = std::floor(a.x / tile) * tile;
        // With tile 4 and a segment from 3 to 9, the pieces are 3 to 4 with u 0.75 to 1, 4 to 8
        // with u 0 to 1, and 8 to 9 with u 0 to 0.25.
        for (float x0 = a.x; x0 < b.x;) {
            while (tileStart + tile <= x0)
                tileStart += tile;
            const float x1 = std::min(b.x, tileStart + tile);
            column(a, b, x0, x1, (x0 - tileStart) / tile, (x1 - tileStart) / tile);
            x0 = x1;
        }
    }
    renderer.DrawGeometry(texture, vertices_.data(), static_cast<int>(vertices_.size()),
                          indices_.data(), static_cast<int>(indices_.size()));
    if (edgeWidth <= 0.f)
        return;
    // The closing end index gives the last run its length: starts 0 and 3 with 5 points become
    // runs of 3 and 2.
    edgeRuns_.push_back(static_cast<int>(edge_.size()));
    for (std::size_t r = 0; r + 1 < edgeRuns_.size(); ++r)
        renderer.DrawPolyline(edge_.data() + edgeRuns_[r], edgeRuns_[r + 1] - edgeRuns_[r],
                              edgeWidth * view.pixelsPerUnit, edgeColor);
}

int TerrainStrip::OpaqueFromRow(const RenderView& view) const {
    const Texture* texture = fill ? fill->GetTexture().get() : nullptr;
    if (surface.size() < 2 || topColor.a < 1.f || bottomColor.a < 1.f ||
        (texture && !texture->Opaque()))
        return view.height;
    const Object& object = GetObject();
    // The columns under the line are solid when each has upright sides and they follow one
    // another left to right; then everything below the lowest point of the line is covered.
    float left = 0.f, right = 0.f, lowestLine = 0.f, highestBottom = 0.f;
    bool any = false;
    for (std::size_t i = 0; i + 1 < surface.size(); ++i) {
        const SDL_FPoint a = view.ToScreen(object.TransformPoint(surface[i]));
        const SDL_FPoint b = view.ToScreen(object.TransformPoint(surface[i + 1]));
        if (b.x < 0.f || a.x > static_cast<float>(view.width))
            continue;
        const SDL_FPoint aBottom = view.ToScreen(object.TransformPoint({surface[i].x, bottom}));
        const SDL_FPoint bBottom = view.ToScreen(object.TransformPoint({surface[i + 1].x, bottom}));
        constexpr float kUpright = 0.01f;
        // Neighbouring segments transform the same point, so an exact comparison holds; a mismatch
        // means a segment between them was skipped.
        if (!(b.x > a.x) || std::fabs(aBottom.x - a.x) > kUpright ||
            std::fabs(bBottom.x - b.x) > kUpright || (any && a.x != right))
            return view.height;
        if (!any)
            left = a.x;
        right = b.x;
        lowestLine = any ? std::max({lowestLine, a.y, b.y}) : std::max(a.y, b.y);
        highestBottom =
            any ? std::min({highestBottom, aBottom.y, bBottom.y}) : std::min(aBottom.y, bBottom.y);
        any = true;
    }
    // Screen y grows downward, so the lowest point of the line is the largest y. With it at 300.2
    // in a view 720 high, bottoms at 720 or more and columns reaching both sides, the result is
    // 302.
    if (!any || left > 0.f || right < static_cast<float>(view.width) ||
        highestBottom < static_cast<float>(view.height) || !(lowestLine < highestBottom))
        return view.height;
    // A row a pixel clear of the line, whatever the rasteriser makes of the edge.
    return std::clamp(static_cast<int>(std::ceil(lowestLine)) + 1, 0, view.height);
}

}  // namespace engine
