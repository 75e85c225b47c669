#pragma once
// A view of the world from its object's position. Orthographic: `orthographicSize` world units
// from the middle of the output to its top edge. Otherwise a perspective-like view of the
// picture plane `distance` units in front of the camera, so changing `fieldOfView` zooms the
// way a lens would (the garage's turntable).
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Registry.h"
#include "engine/render/RenderView.h"

namespace engine {

class Renderer;

class Camera : public Component {
  public:
    bool orthographic = true;
    float orthographicSize = 5.f;
    float fieldOfView = 60.f;  // vertical, degrees
    float distance = 10.f;
    Color backgroundColor{0.19f, 0.30f, 0.47f, 1.f};
    // Lower depths draw first; only the first camera drawn clears the output.
    int depth = 0;

    static void Describe(TypeBuilder<Camera>& t) {
        t.Field("orthographic", &Camera::orthographic);
        t.Field("orthographicSize", &Camera::orthographicSize);
        t.Field("fieldOfView", &Camera::fieldOfView);
        t.Field("distance", &Camera::distance);
        t.Field("backgroundColor", &Camera::backgroundColor);
        t.Field("depth", &Camera::depth);
    }

    // World units from the middle of the view to its top edge.
    float HalfHeight() const;
    RenderView ViewFor(int width, int height) const;
    // Screen pixels (origin top-left) to world, and back, for the renderer's output.
    Vec2 ScreenToWorld(Vec2 pixel) const;
    Vec2 WorldToScreen(Vec2 world) const;

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    Renderer* renderer_ = nullptr;
};

}  // namespace engine
