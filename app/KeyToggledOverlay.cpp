/*
 * Turns one renderer overlay on or off at each press of a key; overlay_ holds the renderer's id
 * for it while shown and is empty otherwise.
 */
#include "app/KeyToggledOverlay.h"

#include "engine/core/Engine.h"
#include "engine/render/Renderer.h"

namespace app {

bool KeyToggledOverlay::Update(engine::Engine& engine,
                               const std::function<void(engine::Renderer&)>& draw) {
    auto* input = engine.GetSystem<engine::Input>();
    if (!input || !input->GetKeyDown(key_))
        return false;
    auto* renderer = engine.GetSystem<engine::Renderer>();
    if (!renderer)
        return false;
    // Hiding also returns false, so callers set up afresh only on showing.
    if (overlay_) {
        renderer->RemoveOverlay(*overlay_);
        overlay_.reset();
        return false;
    }
    overlay_ = renderer->AddOverlay(order_, draw);
    return true;
}

}  // namespace app
