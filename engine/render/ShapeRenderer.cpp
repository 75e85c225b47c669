/*
 * Draws a polygon by triangulating its local points once, then moving them to the screen every
 * frame. The cached triangles hold indices, so moving or zooming the object leaves them valid;
 * changing the points requires Rebuild. Fill and outline share the same screen vertices.
 */
#include "engine/render/ShapeRenderer.h"

#include "engine/core/Object.h"
#include "engine/render/Renderer.h"
#include "engine/render/Triangulate.h"

namespace engine {

void ShapeRenderer::Draw(Renderer& renderer, const RenderView& view) {
    if (points.size() < 3)
        return;
    if (triangles_.empty())
        triangles_ = Triangulate(points);
    const Object& object = GetObject();
    const SDL_Color fill = ToSdlColor(color);
    std::vector<SDL_Vertex>& vertices = vertices_;
    vertices.clear();
    // One vertex per point, in the same order, because the triangle indices count into `points`.
    for (const Vec2& p : points)
        vertices.push_back({view.ToScreen(object.TransformPoint(p)), fill, {0.f, 0.f}});
    if (color.a > 0.f)
        renderer.DrawGeometry(nullptr, vertices.data(), static_cast<int>(vertices.size()),
                              triangles_.data(), static_cast<int>(triangles_.size()));
    if (outlineWidth > 0.f) {
        std::vector<SDL_FPoint>& ring = ring_;
        ring.clear();
        for (const SDL_Vertex& v : vertices)
            ring.push_back(v.position);
        // Repeats the first corner to close the strip: 4 points give 5 entries and 4 edges.
        ring.push_back(ring.front());
        renderer.DrawPolyline(ring.data(), static_cast<int>(ring.size()),
                              outlineWidth * view.pixelsPerUnit, outlineColor);
    }
}

}  // namespace engine
