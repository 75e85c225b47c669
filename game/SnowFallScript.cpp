/*
 * Sets the layer once, at Start, on the particle system of the same object; without one it logs
 * the object's path and stops.
 */
#include "game/SnowFallScript.h"

#include "engine/core/Log.h"
#include "engine/render/ParticleSystem.h"

namespace game {

void SnowFallScript::Start() {
    auto* particles = GetComponent<engine::ParticleSystem>();
    if (!particles) {
        engine::Log::ErrorLine("SnowFallScript on '", GetObject().Path(),
                               "': no ParticleSystem on the object");
        return;
    }
    particles->sortingLayer = kSortingLayer;
}

}  // namespace game
