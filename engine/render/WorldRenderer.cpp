/*
 * Looks the renderer up on each enable and keeps the pointer until disable, so removal goes to the
 * renderer that listed it.
 */
#include "engine/render/WorldRenderer.h"

#include "engine/core/Engine.h"
#include "engine/render/Renderer.h"

namespace engine {

void WorldRenderer::OnEnable() {
    renderer_ = GetEngine().GetSystem<Renderer>();
    if (renderer_)
        renderer_->Add(*this);
}

void WorldRenderer::OnDisable() {
    if (renderer_)
        renderer_->Remove(*this);
    renderer_ = nullptr;
}

}  // namespace engine
