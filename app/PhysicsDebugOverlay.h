#pragma once
// F3 shows the physics world over the scene: every collider's outline (static grey, moving
// green, sleeping blue, triggers yellow), the joints and the touching contacts with their
// normals. It is drawn through the main camera, under the UI, so the HUD stays readable.
#include "app/KeyToggledOverlay.h"
#include "engine/core/System.h"

namespace engine {
class Engine;
class Renderer;
}  // namespace engine

namespace app {

class PhysicsDebugOverlay final : public engine::System {
  public:
    PhysicsDebugOverlay();
    void BeginFrame(engine::Engine& engine) override;
    bool Shown() const { return toggle_.Shown(); }

  private:
    void Draw(engine::Engine& engine, engine::Renderer& renderer);

    KeyToggledOverlay toggle_;
};

}  // namespace app
