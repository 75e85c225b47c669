/*
 * Converts between world units and output pixels for one view, and registers the camera with the
 * renderer while enabled. Both kinds of projection reduce to HalfHeight, from which ViewFor
 * derives the scale that the two conversions share.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/render/Renderer.h"

namespace engine {

float Camera::HalfHeight() const {
    if (orthographic)
        return std::max(orthographicSize, 1e-4f);
    // The limits keep the result above zero, as ViewFor divides by it. A distance of 10 with a 60
    // degree view gives 10 * tan(30°), about 5.77 units.
    const float fov = std::clamp(fieldOfView, 1.f, 179.f);
    return std::max(distance, 1e-4f) * std::tan(fov * 0.5f * kDegToRad);
}

RenderView Camera::ViewFor(int width, int height) const {
    RenderView view;
    view.center = GetObject().Position();
    view.width = width;
    view.height = height;
    // An output 720 pixels high with a half height of 5 gives 720 / 10 = 72 pixels a unit.
    view.pixelsPerUnit = static_cast<float>(height) / (2.f * HalfHeight());
    return view;
}

namespace {
SDL_Point OutputOf(const Renderer* renderer) {
    // Until a renderer is attached, conversions assume this size.
    return renderer ? renderer->OutputSize() : SDL_Point{1280, 720};
}
}  // namespace

Vec2 Camera::ScreenToWorld(Vec2 pixel) const {
    const SDL_Point size = OutputOf(renderer_);
    return ViewFor(size.x, size.y).ToWorld({pixel.x, pixel.y});
}

Vec2 Camera::WorldToScreen(Vec2 world) const {
    const SDL_Point size = OutputOf(renderer_);
    const SDL_FPoint p = ViewFor(size.x, size.y).ToScreen(world);
    return {p.x, p.y};
}

void Camera::OnEnable() {
    renderer_ = GetEngine().GetSystem<Renderer>();
    if (renderer_)
        renderer_->Add(*this);
}

void Camera::OnDisable() {
    if (renderer_)
        renderer_->Remove(*this);
    renderer_ = nullptr;
}

}  // namespace engine
